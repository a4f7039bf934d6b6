/*
 * Lets code read or replace a win condition's goal without knowing its concrete class.
 */
#pragma once

#include <memory>

#include "level/api/goal.h"

namespace level {

class IGoalProvider {
 public:
  virtual ~IGoalProvider() = default;
  [[nodiscard]] virtual std::shared_ptr<level::Goal> Goal() const = 0;
  virtual void SetGoal(std::shared_ptr<level::Goal> goal) = 0;
};

}  // namespace level
