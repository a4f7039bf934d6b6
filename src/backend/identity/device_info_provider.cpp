#include "backend/identity/device_info_provider.h"

#include "engine/ui/screen.h"

namespace Calmorren::AppInfo {

float DeviceInfoProvider::Dpi() const { return engine::Screen::Get().dpi(); }
int DeviceInfoProvider::ScreenWidth() const { return engine::Screen::Get().width(); }
int DeviceInfoProvider::ScreenHeight() const { return engine::Screen::Get().height(); }

}  // namespace Calmorren::AppInfo
