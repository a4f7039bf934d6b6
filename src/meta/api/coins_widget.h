#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"

namespace meta {

// A screen's coin balance with its buy-coins button.
class CoinsWidget {
 public:
  virtual ~CoinsWidget() = default;
  virtual void SetCoins(int coins) = 0;
  // Coins fly from `source` (world position) into the widget over
  // `duration` seconds and the label counts up as they land; a widget
  // without fly-outs completes at once.
  virtual engine::Task<> AnimateFlyingCoins(int /*coinsReceived*/, engine::Vector2 /*source*/, float /*duration*/,
                                            bool /*isTrail*/) {
    return engine::Task<>::CompletedTask();
  }
  // The buy-coins button was tapped.
  engine::Event<> ClickedPurchaseCoins;
  // Once per coin particle that reaches the widget.
  engine::Event<> ParticleAttracted;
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
  // Coins fly from `source` into the bound widget; at once without one.
  virtual engine::Task<> AnimateFlyingCoins(int /*coinsReceived*/, engine::Vector3 /*source*/, float /*duration*/,
                                            bool /*isTrail*/) {
    return engine::Task<>::CompletedTask();
  }
};

}  // namespace meta
