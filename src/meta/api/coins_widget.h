#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace meta {

// A screen's coin balance with its buy-coins button.
class CoinsWidget {
 public:
  virtual ~CoinsWidget() = default;
  virtual void SetCoins(int coins) = 0;
  // The buy-coins button was tapped.
  engine::Event<> ClickedPurchaseCoins;
};

// Keeps one coins widget showing the player's balance.
class CoinsWidgetPresenter {
 public:
  virtual ~CoinsWidgetPresenter() = default;
  // Binds the widget (null: none) and shows the balance; completes at once.
  virtual engine::Task<> Enter(CoinsWidget* widget) = 0;
  // Unbinds; completes at once.
  virtual engine::Task<> Exit() = 0;
  virtual void Dispose() = 0;
};

}  // namespace meta
