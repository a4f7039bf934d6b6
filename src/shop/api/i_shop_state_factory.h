#pragma once

#include <memory>

#include "flow/api/app_state.h"
#include "flow/api/app_state_trigger.h"

namespace Calmorren::Shop {

// Makes the shop's own app state: its Load makes the shop's views and its
// Unload destroys them; Enter populates the catalogue with the section
// "play_on" hidden and wires item purchases and server rewards (a failed
// population fires `onBack`); Exit releases all of it. The game's shop
// states run it inside their own.
class IShopStateFactory {
 public:
  virtual ~IShopStateFactory() = default;
  virtual std::shared_ptr<flow::AppState> Create(std::shared_ptr<flow::AppStateTrigger> onBack) = 0;
};

}  // namespace Calmorren::Shop
