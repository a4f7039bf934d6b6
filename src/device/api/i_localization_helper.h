#pragma once

#include <optional>
#include <string>

namespace Calmorren::Popups {

// Popup texts: a remote key, then a default key, each falling back to the
// default value when the translation is missing.
class ILocalizationHelper {
 public:
  virtual ~ILocalizationHelper() = default;
  virtual std::string GetLocalizedString(const std::string& defaultKey, const std::string& remoteKey,
                                         bool useDeviceLanguage, const std::optional<std::string>& defaultValue) = 0;
};

}  // namespace Calmorren::Popups
