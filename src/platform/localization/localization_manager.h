#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::localization {

// What the package asks of its host: the app's environment and id, and the
// address of the translation sheet whenever the remote configuration
// gives one.
class II2LocProxy {
 public:
  virtual ~II2LocProxy() = default;
  [[nodiscard]] virtual std::int32_t Environment() const = 0;
  [[nodiscard]] virtual std::string AppId() const = 0;
  virtual void RegisterFetchedLocalizationUrl(std::function<void(const std::string&)> callback) = 0;
};

struct Language {
  std::string name;  // "Portuguese (Brazil)"
  std::string code;  // "pt-BR"
  bool enabled = true;
};

// The app's translations by term and language, loaded from a JSON sheet:
//   {"languages": [{"name": "English", "code": "en", "enabled": true}, ...],
//    "terms": {"Native/PushRetryOptIn_title": {"en": "...", "pt": "..."}}}
// A missing translation is the empty text.
class LocalizationManager {
 public:
  // Gives the sheet's text at a url, none when it cannot be had.
  using SheetFetcher = std::function<std::optional<std::string>(const std::string& url)>;

  explicit LocalizationManager(SheetFetcher fetcher) : fetcher_(std::move(fetcher)) {}

  // The host's proxy; installed before Initialize.
  void SetProxy(std::shared_ptr<II2LocProxy> proxy) { proxy_ = std::move(proxy); }
  [[nodiscard]] bool IsInitialized() const { return initialized_; }
  // Registers for the sheet's url with the proxy.
  void Initialize();

  // Replaces the sheet; false (the old sheet kept) when the text is not one.
  bool LoadSheet(std::string_view json);

  [[nodiscard]] const std::vector<Language>& Languages() const { return languages_; }
  [[nodiscard]] std::vector<std::string> GetAllLanguages(bool skipDisabled) const;
  [[nodiscard]] std::vector<std::string> GetAllLanguagesCode(bool allowRegions, bool skipDisabled) const;
  // The name of the language with exactly this code, empty when none.
  [[nodiscard]] std::string GetLanguageFromCode(std::string_view code) const;

  [[nodiscard]] const std::string& CurrentLanguageCode() const { return currentCode_; }
  void SetCurrentLanguageCode(std::string_view code);
  // The term in the named language, or in the current one without a name.
  // A right-to-left language's text comes fixed for display (see
  // FixRightToLeft), as every lookup of the package does by default.
  [[nodiscard]] std::string GetTranslation(std::string_view term,
                                           const std::optional<std::string>& languageName = {}) const;

 private:
  SheetFetcher fetcher_;
  std::shared_ptr<II2LocProxy> proxy_;
  bool initialized_ = false;
  std::vector<Language> languages_;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> terms_;  // term -> code -> text
  std::string currentCode_;
};

}  // namespace platform::localization
