#pragma once

#include <string>

namespace engine {

class PlayerLoop;

// The system clipboard (a loop service): the desktop window's when there is
// one, else kept here.
class Clipboard {
 public:
  explicit Clipboard(PlayerLoop& /*loop*/) {}
  [[nodiscard]] std::string text() const;
  void set_text(const std::string& text);

 private:
  std::string text_;
};

}  // namespace engine
