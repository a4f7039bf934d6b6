#pragma once

#include <functional>
#include <string>

#include "device/api/i_i2loc_service.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/ui/text_label.h"
#include "ui/sembrolith/button.h"

namespace meta {

// A label that shows a localisation term: its translation when a
// translation service is set, else the term itself.
class Localize final : public engine::ComponentBase<Localize> {
 public:
  engine::TextLabel* label = nullptr;
  const Calmorren::I2Loc::II2LocService* translations = nullptr;

  void SetTerm(std::string term);
  [[nodiscard]] const std::string& Term() const { return term_; }

 protected:
  void RemapReferences(const engine::CloneMap& map) override { label = map(label); }

 private:
  std::string term_;
};

// A button that picks a language; no settings screen offers it yet.
class LanguageButton final : public engine::ComponentBase<LanguageButton> {
 public:
  LanguageButton() = default;
  // A copy keeps the parts, not the code or the listener.
  LanguageButton(const LanguageButton& other)
      : ComponentBase(other), _languageButton(other._languageButton), _localize(other._localize) {}

  CalMorren::Sembrolith::UI::Components::Button* _languageButton = nullptr;
  Localize* _localize = nullptr;

  // With the button's language code.
  engine::Event<const std::string&> LanguageClicked;

  // `onClicked` becomes the only listener of LanguageClicked.
  void Initialize(std::string languageCode, std::function<void(const std::string&)> onClicked);
  void SetLocalizationTerm(std::string term);
  [[nodiscard]] const std::string& LanguageCode() const { return _languageCode; }

 protected:
  void Update() override;
  void OnDestroy() override { click_.Reset(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::string _languageCode;
  engine::Subscription click_;
};

}  // namespace meta
