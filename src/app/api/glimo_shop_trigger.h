#pragma once

#include "flow/api/app_state_trigger.h"

namespace app {

// Opens the shop.
class GlimoShopTrigger final : public flow::AppStateTrigger {
 public:
  GlimoShopTrigger() : AppStateTrigger("shop") {}
};

}  // namespace app
