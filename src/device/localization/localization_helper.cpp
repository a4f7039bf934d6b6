#include "device/localization/localization_helper.h"

namespace Calmorren::Popups {

std::string LocalizationHelper::GetLocalizedString(const std::string& defaultKey, const std::string& remoteKey,
                                                   bool useDeviceLanguage,
                                                   const std::optional<std::string>& defaultValue) {
  const std::optional<std::string> language =
      useDeviceLanguage ? std::optional<std::string>(_deviceLanguageCode()) : std::nullopt;
  std::string result;
  if (!remoteKey.empty()) result = _localization->GetTranslation(remoteKey, language);
  if (result.empty()) result = _localization->GetTranslation(defaultKey, language);
  if (result.empty()) result = _localization->GetTranslation(defaultKey);
  const bool missing = result.empty() || result == defaultKey;
  return missing && defaultValue ? *defaultValue : result;
}

}  // namespace Calmorren::Popups
