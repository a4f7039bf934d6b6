#pragma once

#include <memory>

#include "app/api/app_triggers.h"
#include "app/api/glimo_shop_trigger.h"
#include "flow/app_state_layer.h"

namespace app {

// The full-screen shop opened from the lobby: its "Shop Menu Layer" holds
// the shop state and leaves on "return-to-menu-confirmed".
//
// Waiting for the shop subsystem: until it exists the shop state shows
// nothing and leaves its layer as soon as it is entered, so a tap on the
// shop button returns the player to where they were.
class GlimoShopLayer {
 public:
  explicit GlimoShopLayer(std::shared_ptr<ReturnToMenuConfirmedTrigger> returnToMenuConfirmed);
  [[nodiscard]] const std::shared_ptr<flow::AppStateLayer>& Layer() const { return layer_; }

 private:
  std::shared_ptr<flow::AppStateLayer> layer_;
};

// The shop opened over the lives inventory ("Shop Overlay Layer"), leaving
// on a trigger of its own with an empty id that only its state fires.
// Waiting for the shop subsystem, as above.
class GlimoShopOverlayLayer {
 public:
  GlimoShopOverlayLayer();
  [[nodiscard]] const std::shared_ptr<flow::AppStateLayer>& Layer() const { return layer_; }

 private:
  std::shared_ptr<flow::AppStateLayer> layer_;
};

}  // namespace app
