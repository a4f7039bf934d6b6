#pragma once

#include <memory>

#include "level/api/i_goal_provider.h"
#include "level/api/i_level_end_condition.h"

namespace level {

// A win condition with a goal that is met once completed, for good.
class GoalWinCondition : public ILevelEndCondition, public IGoalProvider {
 public:
  [[nodiscard]] bool IsConditionMet() const override { return isCompleted_; }
  void Complete() { isCompleted_ = true; }
  [[nodiscard]] std::shared_ptr<level::Goal> Goal() const override { return goal_; }
  void SetGoal(std::shared_ptr<level::Goal> goal) override { goal_ = std::move(goal); }

 private:
  std::shared_ptr<level::Goal> goal_;
  bool isCompleted_ = false;
};

// Won when a need-fill bottle is filled (goal "figures").
class LevelCompleteTargetBottlesWinCondition final : public GoalWinCondition {};

// Won when every colour order is served (goal "orders").
class LevelCompleteAllOrdersWinCondition final : public GoalWinCondition {};

}  // namespace level
