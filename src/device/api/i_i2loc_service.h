#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Calmorren::I2Loc {

// The SDK's face of the localisation package.
class II2LocService {
 public:
  virtual ~II2LocService() = default;
  [[nodiscard]] virtual std::string CurrentLanguageCode() const = 0;
  [[nodiscard]] virtual std::vector<std::string> SupportedLanguageCodes() const = 0;
  virtual void SetCurrentLanguageCode(const std::string& code) = 0;
  // In `languageCode` when given and known, else in the current language.
  [[nodiscard]] virtual std::string GetTranslation(const std::string& key,
                                                   const std::optional<std::string>& languageCode) const = 0;
};

}  // namespace Calmorren::I2Loc
