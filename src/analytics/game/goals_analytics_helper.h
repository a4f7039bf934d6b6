#pragma once

#include <memory>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "level/api/i_level.h"

namespace analytics {

// The goal maps the round events carry.
class GoalsAnalyticsHelper {
 public:
  explicit GoalsAnalyticsHelper(std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker)
      : gameplayStatsTracker_(std::move(gameplayStatsTracker)) {}

  // Goal type name to target, for the level's win conditions that carry a
  // goal. Of two goals with one type name the first in condition order is
  // kept.
  [[nodiscard]] static GoalMap GetInitialGoalsForAnalyticsFor(const level::ILevel& level);
  // Goal type name to progress of the running round; empty without one.
  [[nodiscard]] GoalMap GetCurrentGameEndGoals() const;

 private:
  std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker_;
};

}  // namespace analytics
