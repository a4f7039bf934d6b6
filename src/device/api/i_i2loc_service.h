#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Calmorren::I2Loc {

// The SDK's face of the app's translations.
class II2LocService {
 public:
  virtual ~II2LocService() = default;
  [[nodiscard]] virtual std::string CurrentLanguageCode() const = 0;
  // Region variants included, disabled languages left out.
  [[nodiscard]] virtual std::vector<std::string> SupportedLanguageCodes() const = 0;
  virtual void SetCurrentLanguageCode(const std::string& code) = 0;
  // In the language of `languageCode` when given and known ("pt-BR" falls
  // back to "pt"), else in the current language; empty when missing.
  [[nodiscard]] virtual std::string GetTranslation(const std::string& key,
                                                   const std::optional<std::string>& languageCode = {}) const = 0;
};

}  // namespace Calmorren::I2Loc
