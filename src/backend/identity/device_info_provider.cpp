#include "backend/identity/device_info_provider.h"

#include "engine/runtime/player_loop.h"
#include "engine/ui/screen.h"

namespace Calmorren::AppInfo {
namespace {

// The screen of the running loop; these providers are made without one.
engine::Screen& Screen() { return engine::PlayerLoop::Current().Service<engine::Screen>(); }

}  // namespace

float DeviceInfoProvider::Dpi() const { return Screen().dpi(); }
int DeviceInfoProvider::ScreenWidth() const { return Screen().width(); }
int DeviceInfoProvider::ScreenHeight() const { return Screen().height(); }

}  // namespace Calmorren::AppInfo
