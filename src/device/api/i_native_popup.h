#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace Calmorren::NativePopup {

// A system alert with one or two buttons: true for the yes button, false
// for the no button. No no text gives a one-button alert.
class INativePopup {
 public:
  virtual ~INativePopup() = default;
  virtual engine::Task<bool> ShowPopup(std::string title, std::string message, std::string yesButtonText,
                                       std::optional<std::string> noButtonText) = 0;
};

}  // namespace Calmorren::NativePopup
