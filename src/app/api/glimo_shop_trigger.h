#pragma once

#include "flow/api/app_state_trigger.h"

namespace app {

// Opens the shop. Its id is empty.
class GlimoShopTrigger final : public flow::AppStateTrigger {
 public:
  GlimoShopTrigger() : AppStateTrigger("") {}
};

}  // namespace app
