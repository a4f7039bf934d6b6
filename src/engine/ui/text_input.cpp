/*
 * Routes typing to the focused field; without one, typing and erasing do nothing.
 */
#include "engine/ui/text_input.h"

namespace engine {

void TextInput::Type(const std::string& text) {
  if (InputField* field = focused(); field != nullptr && !text.empty()) field->Edit(field->text() + text);
}

void TextInput::Erase() {
  InputField* field = focused();
  if (field == nullptr || field->text().empty()) return;
  std::string text = field->text();
  // Continuation bytes are 10xxxxxx; drop them with their lead byte.
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  // For "a" plus a two-byte character, end steps from 2 to 1 and "a" remains.
  text.erase(end);
  field->Edit(std::move(text));
}

void TextInput::Submit() {
  InputField* field = focused();
  // Focus is cleared before EndEdit, so a focus set during that call survives.
  focused_ = nullptr;
  if (field != nullptr) field->EndEdit();
}

}  // namespace engine
