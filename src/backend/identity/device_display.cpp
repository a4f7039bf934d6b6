#include "backend/identity/device_display.h"

#include "engine/ui/screen.h"

namespace Calmorren::AppInfo {

std::shared_ptr<IDeviceDisplay> DeviceDisplay::Create() { return std::make_shared<AndroidDeviceDisplay>(); }

float AndroidDeviceDisplay::ScaleFactor() const { return engine::Screen::Get().dpi() / BaselineDensity; }

}  // namespace Calmorren::AppInfo
