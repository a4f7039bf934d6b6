#include "backend/identity/device_display.h"

#include "engine/runtime/player_loop.h"
#include "engine/ui/screen.h"

namespace Calmorren::AppInfo {
namespace {

// The screen of the running loop; these providers are made without one.
engine::Screen& Screen() { return engine::PlayerLoop::Current().Service<engine::Screen>(); }

}  // namespace

std::shared_ptr<IDeviceDisplay> DeviceDisplay::Create() { return std::make_shared<AndroidDeviceDisplay>(); }

float AndroidDeviceDisplay::ScaleFactor() const { return Screen().dpi() / BaselineDensity; }

}  // namespace Calmorren::AppInfo
