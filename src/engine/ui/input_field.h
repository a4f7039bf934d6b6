#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A one-line text entry. The platform's text input (or a test) edits it
// through Edit while it has focus, and EndEdit when the player is done.
class InputField : public ComponentBase<InputField, Selectable> {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
  };

  InputField() = default;
  // A copy has its own, empty events.
  InputField(const InputField& other) : ComponentBase(other), text_(other.text_), content_type_(other.content_type_) {}

  [[nodiscard]] const std::string& text() const { return text_; }
  // Raises onValueChanged when the text changes.
  void set_text(std::string text);
  void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
  [[nodiscard]] ContentType contentType() const { return content_type_; }
  void set_contentType(ContentType type) { content_type_ = type; }
  // What the field shows: the text, or dots for a password.
  [[nodiscard]] std::string displayText() const;

  // The player's editing: the new text (ignored while not interactable).
  void Edit(std::string text);
  // The player finished editing: raises onEndEdit with the text.
  void EndEdit();

  Event<const std::string&>& onValueChanged() { return on_value_changed_; }
  Event<const std::string&>& onEndEdit() { return on_end_edit_; }

 private:
  std::string text_;
  ContentType content_type_ = ContentType::Standard;
  Event<const std::string&> on_value_changed_;
  Event<const std::string&> on_end_edit_;
};

}  // namespace engine
