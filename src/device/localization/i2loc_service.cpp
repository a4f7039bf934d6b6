/*
 * Resolves a language code to a language name the package knows, and translates with it.
 */
#include "device/localization/i2loc_service.h"

#include <algorithm>

namespace Calmorren::I2Loc {

std::string I2LocService::GetTranslation(const std::string& key, const std::optional<std::string>& languageCode) const {
  // No code, or an empty one, leaves the choice of language to the package.
  if (!languageCode || languageCode->empty()) return _package->GetTranslation(key);
  // An unknown code passes none on as the language, so the package decides what to answer.
  return _package->GetTranslation(key, GetLanguage(*languageCode));
}

std::optional<std::string> I2LocService::GetLanguage(const std::string& code) const {
  const auto names = _package->GetAllLanguages(false);
  // For "pt-BR" this tries "pt-BR", then "pt", so the exact regional language wins. Without a '-'
  // both candidates are the same.
  for (const std::string& candidate : {code, code.substr(0, code.find('-'))}) {
    const std::string name = _package->GetLanguageFromCode(candidate);
    // The name must also be in the package's language list; a name for a language that is not
    // listed is passed over.
    if (!name.empty() && std::ranges::find(names, name) != names.end()) return name;
  }
  return std::nullopt;
}

}  // namespace Calmorren::I2Loc
