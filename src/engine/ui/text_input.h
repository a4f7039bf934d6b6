#pragma once

#include <string>

#include "engine/runtime/object_ref.h"
#include "engine/ui/input_field.h"

namespace engine {

class PlayerLoop;

// The keyboard's text (a loop service): what the player types goes to the
// input field that has the focus, if any. The desktop window feeds it; on a
// phone the focus would bring up the on-screen keyboard.
class TextInput {
 public:
  explicit TextInput(PlayerLoop& /*loop*/) {}

  // The field that takes the typing from now on; none drops the focus.
  void Focus(InputField* field) { focused_ = field; }
  [[nodiscard]] InputField* focused() const { return focused_.get(); }

  // Appends typed text (UTF-8).
  void Type(const std::string& text);
  // Removes the last character (a whole UTF-8 sequence).
  void Erase();
  // Ends the editing: the field reports its text and loses the focus.
  void Submit();

 private:
  ObjectRef<InputField> focused_;
};

}  // namespace engine
