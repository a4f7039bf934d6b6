#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace meta {

// The lives-inventory screen: refill for coins, refill by a video, close.
class ILivesInventoryScreenPresenter {
 public:
  virtual ~ILivesInventoryScreenPresenter() = default;
  engine::Event<> CoinButtonClicked;
  engine::Event<> AdButtonClicked;
  engine::Event<> CloseClicked;
  engine::Event<> CoinsWidgetClicked;
  // Creates, fills and opens the screen (without waiting for its animation).
  virtual engine::Task<> Enter() = 0;
  // Closes and destroys it.
  virtual engine::Task<> Exit() = 0;
};

}  // namespace meta
