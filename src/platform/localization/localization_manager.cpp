/*
 * Holds the languages and terms of one translation sheet and looks texts up by term and language
 * code. Initialize registers for the sheet's address, and when that arrives the sheet is fetched
 * and given to LoadSheet, which replaces the tables as a whole. Lookups read those tables with the
 * current language code unless a language is named.
 */
#include "platform/localization/localization_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/runtime/log.h"
#include "platform/localization/right_to_left.h"

namespace platform::localization {

void LocalizationManager::Initialize() {
  if (initialized_) return;
  // Set even when there is no proxy, so the proxy has to be in place before the first call.
  initialized_ = true;
  if (!proxy_) return;
  proxy_->RegisterFetchedLocalizationUrl([this](const std::string& url) {
    // Having no fetcher counts as an unavailable sheet; the tables loaded earlier stay in use.
    const auto sheet = fetcher_ ? fetcher_(url) : std::nullopt;
    if (!sheet) {
      engine::Log::Warning("Localization sheet not available at " + url);
      return;
    }
    if (!LoadSheet(*sheet)) engine::Log::Warning("Localization sheet at " + url + " is not a translation sheet");
  });
}

bool LocalizationManager::LoadSheet(std::string_view json) {
  // With exceptions turned off, bad JSON gives a discarded value, which fails the object test
  // below.
  const auto sheet = nlohmann::json::parse(json, nullptr, false);
  if (!sheet.is_object() || !sheet.contains("languages") || !sheet["languages"].is_array()) return false;
  // Filled apart from the members, so a sheet that fails halfway leaves the old tables untouched.
  std::vector<Language> languages;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> terms;
  try {
    for (const auto& language : sheet["languages"])
      languages.push_back({language.at("name").get<std::string>(), language.at("code").get<std::string>(),
                           language.value("enabled", true)});
    // Named because items() only refers to its object; a temporary would be gone before the loop
    // runs.
    const nlohmann::json sheetTerms = sheet.value("terms", nlohmann::json::object());
    for (const auto& [term, translations] : sheetTerms.items())
      for (const auto& [code, text] : translations.items()) terms[term][code] = text.get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  languages_ = std::move(languages);
  terms_ = std::move(terms);
  // Checked against the new languages, so it must follow the assignment. A code the sheet still
  // has is kept, otherwise the first listed language is taken, even a disabled one.
  if (GetLanguageFromCode(currentCode_).empty() && !languages_.empty()) currentCode_ = languages_.front().code;
  return true;
}

std::vector<std::string> LocalizationManager::GetAllLanguages(bool skipDisabled) const {
  std::vector<std::string> names;
  for (const auto& language : languages_)
    if (language.enabled || !skipDisabled) names.push_back(language.name);
  return names;
}

std::vector<std::string> LocalizationManager::GetAllLanguagesCode(bool allowRegions, bool skipDisabled) const {
  std::vector<std::string> codes;
  for (const auto& language : languages_) {
    if (!language.enabled && skipDisabled) continue;
    // Without regions, en-US and en-GB both become en, listed once. A code with no dash is kept
    // whole, as substr then runs to the end.
    const std::string code = allowRegions ? language.code : language.code.substr(0, language.code.find('-'));
    if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

std::string LocalizationManager::GetLanguageFromCode(std::string_view code) const {
  for (const auto& language : languages_)
    if (language.code == code) return language.name;
  return {};
}

// An unknown code leaves the language as it was; a disabled language can still be chosen.
void LocalizationManager::SetCurrentLanguageCode(std::string_view code) {
  if (!GetLanguageFromCode(code).empty()) currentCode_ = std::string(code);
}

std::string LocalizationManager::GetTranslation(std::string_view term,
                                                const std::optional<std::string>& languageName) const {
  std::string code = currentCode_;
  // A name that matches no language leaves the current code in force.
  if (languageName) {
    for (const auto& language : languages_)
      if (language.name == *languageName) code = language.code;
  }
  const auto found = terms_.find(term);
  if (found == terms_.end()) return {};
  const auto text = found->second.find(code);
  if (text == found->second.end()) return {};
  // Only the returned text is reordered; the table keeps it as the sheet gave it.
  return IsRightToLeft(code) ? FixRightToLeft(text->second) : text->second;
}

}  // namespace platform::localization
