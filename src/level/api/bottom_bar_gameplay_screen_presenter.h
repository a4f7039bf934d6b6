#pragma once

#include <vector>

#include "engine/async/task.h"
#include "level/api/power_up_button_view.h"

namespace level {

// The level's bottom bar.
class BottomBarGameplayScreen {
 public:
  virtual ~BottomBarGameplayScreen() = default;
  // The power-up buttons in their order on the bar; the n-th serves the
  // n-th configured power-up.
  [[nodiscard]] virtual const std::vector<PowerUpButtonView*>& PowerUpButtonViews() const = 0;
};

class BottomBarGameplayScreenPresenter {
 public:
  virtual ~BottomBarGameplayScreenPresenter() = default;
  // Checks on every update step until the bar exists and yields it.
  virtual engine::Task<BottomBarGameplayScreen*> WaitForInstance() = 0;
};

}  // namespace level
