/*
 * Edit goes through set_text, so an unchanged text raises nothing; EndEdit raises even then, if
 * interactable.
 */
#include "engine/ui/input_field.h"

namespace engine {

void InputField::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Stored first, so a listener reading text() gets the new value.
  on_value_changed_.Raise(text_);
}

std::string InputField::displayText() const {
  if (content_type_ != ContentType::Password && content_type_ != ContentType::Pin) return text_;
  return std::string(text_.size(), '*');
}

void InputField::Edit(std::string text) {
  if (IsInteractable()) set_text(std::move(text));
}

void InputField::EndEdit() {
  if (IsInteractable()) on_end_edit_.Raise(text_);
}

}  // namespace engine
