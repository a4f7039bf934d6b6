#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/object_ref.h"
#include "engine/ui/text_label.h"
#include "ui/navigation/ui_screen.h"

namespace CalMorren::UI {

// What a simple popup shows; each text has a localisation key with the
// text as its fallback.
class SimplePopupIntent {
 public:
  bool HasNoButton = true;
  std::optional<std::string> Title = "Warning";
  std::optional<std::string> Message;
  std::optional<std::string> YesButtonText = "Yes";
  std::optional<std::string> NoButtonText = "No";
  std::optional<std::string> TitleKey;
  std::optional<std::string> MessageKey;
  std::optional<std::string> YesButtonTextKey;
  std::optional<std::string> NoButtonTextKey;
  std::function<void()> YesButtonAction;
  std::function<void()> NoButtonAction;
  std::optional<UIScreenAnalyticsEvent> ScreenShownEvent;
};

// The text shown for a key with its fallback.
[[nodiscard]] std::string LocalizedText(const std::optional<std::string>& key,
                                        const std::optional<std::string>& fallback);

// A popup with a title, a message, a yes button and an optional no button.
// Closing it any other way (back key, Close()) counts as "no" when it has
// a no button, else as "yes"; the close task ends with that answer.
class SimplePopup : public engine::ComponentBase<SimplePopup, UIScreen<SimplePopupIntent>> {
 public:
  SimplePopup() = default;
  SimplePopup(const SimplePopup& other);

  engine::ObjectRef<engine::TextLabel> title;
  engine::ObjectRef<engine::TextLabel> text;
  engine::ObjectRef<engine::TextLabel> yesButtonText;
  engine::ObjectRef<engine::TextLabel> noButtonText;
  engine::ObjectRef<engine::GameObject> yesButton;
  engine::ObjectRef<engine::GameObject> noButton;

  void YesButtonClicked();
  void NoButtonClicked();

  void OnClose() override;
  [[nodiscard]] std::optional<UIScreenAnalyticsEvent> ScreenShownEvent() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnScreenLoading() override;

 private:
  std::function<void()> yesAction_;
  std::function<void()> noAction_;
  std::function<void()> closeAction_;
};

}  // namespace CalMorren::UI
