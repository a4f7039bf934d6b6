#pragma once

#include <memory>
#include <string>

namespace Calmorren::AppInfo {

class ILanguageCodeProvider {
 public:
  virtual ~ILanguageCodeProvider() = default;
  [[nodiscard]] virtual std::string LanguageCode() const = 0;
};

class LanguageCodeProvider : public ILanguageCodeProvider {
 public:
  static constexpr const char* DefaultValue = "en-US";
  static std::shared_ptr<ILanguageCodeProvider> Create();
  [[nodiscard]] std::string LanguageCode() const override { return DefaultValue; }
};

// Asks the language-code plug-in; any error is logged and gives the
// default.
class AndroidLanguageCodeProvider final : public ILanguageCodeProvider {
 public:
  [[nodiscard]] std::string LanguageCode() const override;
};

}  // namespace Calmorren::AppInfo
