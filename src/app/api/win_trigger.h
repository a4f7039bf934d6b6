#pragma once

#include "flow/api/app_state_trigger.h"

namespace app {

// Moves the gameplay layer from its main state to its win state.
class WinTrigger final : public flow::AppStateTrigger {
 public:
  WinTrigger() : AppStateTrigger("win") {}
};

}  // namespace app
