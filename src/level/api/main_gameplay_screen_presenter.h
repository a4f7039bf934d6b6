#pragma once

#include "engine/async/task.h"

namespace engine {
class RectTransform;
}

namespace level {

// The level's main screen, as far as the board needs it.
class MainGameplayScreen {
 public:
  virtual ~MainGameplayScreen() = default;
  // The screen rectangle the board of bottles is fitted into.
  virtual engine::RectTransform& LevelAreaViewRectTransform() = 0;
  // The rectangle the row of colour orders is fitted into; null when the
  // screen has none.
  virtual engine::RectTransform* LevelOrdersViewRectTransform() = 0;
};

// Owns the level's main screen.
class MainGameplayScreenPresenter {
 public:
  virtual ~MainGameplayScreenPresenter() = default;
  // Completes on the first update step on which the screen exists.
  virtual engine::Task<> WaitForInstance() = 0;
  // The screen once it exists, null before.
  virtual MainGameplayScreen* ScreenInstance() = 0;
  // Shows the orders area when the level has orders and hides it otherwise,
  // then lays out the area's parent again at once.
  virtual void UpdateLayout(bool hasOrders) = 0;
};

}  // namespace level
