#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace level {

// The overlay shown while the player picks the bottle to shuffle.
class PowerUpShuffleGameplayScreenPresenter {
 public:
  virtual ~PowerUpShuffleGameplayScreenPresenter() = default;
  // Opens the overlay (one shared instance) without waiting for its opening.
  virtual engine::Task<> Enter() = 0;
  // Closes and destroys the overlay when it exists.
  virtual engine::Task<> Exit() = 0;
  // The overlay's background was tapped.
  engine::Event<> Clicked;
};

}  // namespace level
