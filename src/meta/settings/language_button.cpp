/*
 * Shows a term on a label and turns clicks on a button into an event that carries its language
 * code. Initialize sets the code, replaces the listener and uses the code itself as the first
 * term; Update then drives the button each frame.
 */
#include "meta/settings/language_button.h"

#include "engine/runtime/player_loop.h"

namespace meta {

void Localize::SetTerm(std::string term) {
  // Stored even without a label, so Term() still answers. The label is refreshed only here, so a
  // translation service set later shows at the next SetTerm.
  term_ = std::move(term);
  if (label != nullptr)
    label->set_text(translations != nullptr ? translations->GetTranslation(term_, std::nullopt) : term_);
}

void LanguageButton::Initialize(std::string languageCode, std::function<void(const std::string&)> onClicked) {
  _languageCode = std::move(languageCode);
  // Cleared even when the new callback is empty, which leaves the event with no listener.
  LanguageClicked.Clear();
  if (onClicked) LanguageClicked.Listen(std::move(onClicked));
  SetLocalizationTerm(_languageCode);
  if (_languageButton == nullptr) return;
  // Assigning click_ replaces the subscription of an earlier call, so one click raises the event
  // once.
  click_ = _languageButton->Clicked().Subscribe(
      [this](CalMorren::Sembrolith::UI::IClickable&) { LanguageClicked.Raise(_languageCode); });
  _languageButton->Initialize();
}

void LanguageButton::SetLocalizationTerm(std::string term) {
  if (_localize != nullptr) _localize->SetTerm(std::move(term));
}

void LanguageButton::Update() {
  if (_languageButton != nullptr)
    _languageButton->Tick(static_cast<float>(engine::PlayerLoop::Current().time().delta_time()));
}

void LanguageButton::RemapReferences(const engine::CloneMap& map) {
  Component::RemapReferences(map);
  _languageButton = map(_languageButton);
  _localize = map(_localize);
}

}  // namespace meta
