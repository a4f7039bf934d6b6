#pragma once

#include <memory>

#include "backend/api/i_device_info_provider.h"
#include "backend/identity/device_display.h"
#include "backend/identity/language_code_provider.h"
#include "backend/identity/memory_info_provider.h"

namespace Calmorren::AppInfo {

// The screen from the engine, the rest from the three providers.
class DeviceInfoProvider final : public IDeviceInfoProvider {
 public:
  DeviceInfoProvider(std::shared_ptr<IDeviceDisplay> deviceDisplay,
                     std::shared_ptr<ILanguageCodeProvider> languageCodeProvider,
                     std::shared_ptr<IMemoryInfoProvider> memoryInfoProvider)
      : _deviceDisplay(std::move(deviceDisplay)),
        _languageCodeProvider(std::move(languageCodeProvider)),
        _memoryInfoProvider(std::move(memoryInfoProvider)) {}

  [[nodiscard]] float Dpi() const override;
  [[nodiscard]] int StatusBarHeightInPixels() const override { return _deviceDisplay->StatusBarHeightInPixels(); }
  [[nodiscard]] int ScreenWidth() const override;
  [[nodiscard]] int ScreenHeight() const override;
  [[nodiscard]] float ScaleFactor() const override { return _deviceDisplay->ScaleFactor(); }
  [[nodiscard]] float NativeScaleFactor() const override { return _deviceDisplay->NativeScaleFactor(); }
  [[nodiscard]] std::string LanguageCode() const override { return _languageCodeProvider->LanguageCode(); }
  [[nodiscard]] AppInfo::MemoryInfo MemoryInfo() const override { return _memoryInfoProvider->GetMemoryInfo(); }

 private:
  std::shared_ptr<IDeviceDisplay> _deviceDisplay;
  std::shared_ptr<ILanguageCodeProvider> _languageCodeProvider;
  std::shared_ptr<IMemoryInfoProvider> _memoryInfoProvider;
};

}  // namespace Calmorren::AppInfo
