/*
 * Fills the popup's labels from its intent and turns the way it is closed into a result. Loading
 * prepares a yes and a no action and picks one as the default; a button click swaps in its own
 * before closing. OnClose then runs whichever is stored, which sets the close result and calls the
 * intent's handler.
 */
#include "ui/navigation/simple_popup.h"

#include "engine/runtime/game_object.h"
#include "ui/techart/tech_art_package_composer.h"

namespace CalMorren::UI {

std::string LocalizedText(const std::optional<std::string>& key, const std::optional<std::string>& fallback) {
  return CalMorren::TechArt::LocalizationUtils::GetLocalizedText(key.value_or(""), fallback.value_or(""));
}

// The stored actions are left out because they capture the popup that made them; a copy builds its
// own when it loads.
SimplePopup::SimplePopup(const SimplePopup& other)
    : ComponentBase(other),
      title(other.title),
      text(other.text),
      yesButtonText(other.yesButtonText),
      noButtonText(other.noButtonText),
      yesButton(other.yesButton),
      noButton(other.noButton) {}

void SimplePopup::RemapReferences(const engine::CloneMap& map) {
  title = map(title);
  text = map(text);
  yesButtonText = map(yesButtonText);
  noButtonText = map(noButtonText);
  yesButton = map(yesButton);
  noButton = map(noButton);
}

void SimplePopup::OnScreenLoading() {
  UIScreen::OnScreenLoading();
  // Stands in for a null intent, so the popup then shows the default texts.
  const SimplePopupIntent empty;
  const SimplePopupIntent& intent = Intent() ? *Intent() : empty;
  const auto show = [](const engine::ObjectRef<engine::TextLabel>& label, const std::optional<std::string>& key,
                       const std::optional<std::string>& fallback) {
    if (label) label->set_text(LocalizedText(key, fallback));
  };
  show(title, intent.TitleKey, intent.Title);
  show(text, intent.MessageKey, intent.Message);
  show(yesButtonText, intent.YesButtonTextKey, intent.YesButtonText);
  show(noButtonText, intent.NoButtonTextKey, intent.NoButtonText);
  if (noButton) noButton->SetActive(intent.HasNoButton);
  // Copied out because `intent` may refer to the local `empty`, which is gone when a button is
  // clicked.
  const auto yes = intent.YesButtonAction;
  const auto no = intent.NoButtonAction;
  yesAction_ = [this, yes] {
    closeTaskResult_ = true;
    if (yes) yes();
  };
  noAction_ = [this, no] {
    closeTaskResult_ = false;
    if (no) no();
  };
  // With a no button, an unanswered close gives false; without one, it gives true.
  closeAction_ = intent.HasNoButton ? noAction_ : yesAction_;
}

void SimplePopup::YesButtonClicked() {
  closeAction_ = yesAction_;
  Close();
}

void SimplePopup::NoButtonClicked() {
  closeAction_ = noAction_;
  Close();
}

void SimplePopup::OnClose() {
  if (closeAction_) closeAction_();
}

std::optional<UIScreenAnalyticsEvent> SimplePopup::ScreenShownEvent() {
  return Intent() ? Intent()->ScreenShownEvent : std::nullopt;
}

}  // namespace CalMorren::UI
