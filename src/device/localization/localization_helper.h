#pragma once

#include <functional>
#include <memory>

#include "device/api/i_i2loc_service.h"
#include "device/api/i_localization_helper.h"

namespace Calmorren::Popups {

class LocalizationHelper final : public ILocalizationHelper {
 public:
  // `deviceLanguageCode` gives the device's language code.
  LocalizationHelper(std::shared_ptr<I2Loc::II2LocService> localization,
                     std::function<std::string()> deviceLanguageCode)
      : _localization(std::move(localization)), _deviceLanguageCode(std::move(deviceLanguageCode)) {}

  std::string GetLocalizedString(const std::string& defaultKey, const std::string& remoteKey, bool useDeviceLanguage,
                                 const std::optional<std::string>& defaultValue) override;

 private:
  std::shared_ptr<I2Loc::II2LocService> _localization;
  std::function<std::string()> _deviceLanguageCode;
};

}  // namespace Calmorren::Popups
