/*
 * Presents the localisation package through the service interface that the rest of the program
 * uses.
 */
#pragma once

#include <memory>

#include "device/api/i_i2loc_service.h"
#include "platform/localization/localization_manager.h"

namespace Calmorren::I2Loc {

// Keeps no language or text of its own: calls go straight to the package, so a language set there
// by other code is seen here at once. Translation for a given code first goes through GetLanguage,
// since the package takes a name there and not a code.
class I2LocService final : public II2LocService {
 public:
  explicit I2LocService(std::shared_ptr<platform::localization::LocalizationManager> package)
      : _package(std::move(package)) {}

  [[nodiscard]] std::string CurrentLanguageCode() const override { return _package->CurrentLanguageCode(); }
  [[nodiscard]] std::vector<std::string> SupportedLanguageCodes() const override {
    return _package->GetAllLanguagesCode(true, true);
  }
  // The code is passed on as it is, without the fallback to the part before '-' that
  // GetTranslation applies.
  void SetCurrentLanguageCode(const std::string& code) override { _package->SetCurrentLanguageCode(code); }
  [[nodiscard]] std::string GetTranslation(const std::string& key,
                                           const std::optional<std::string>& languageCode = {}) const override;

 private:
  // The language name of `code`, else of its part before '-'; none when
  // neither is known.
  [[nodiscard]] std::optional<std::string> GetLanguage(const std::string& code) const;

  // Shared with the composer and used without a check, so it must not be null.
  std::shared_ptr<platform::localization::LocalizationManager> _package;
};

}  // namespace Calmorren::I2Loc
