/*
 * Builds the goal maps for the start and end events: targets come from the level's win conditions,
 * progress from the stats tracker.
 */
#include "analytics/game/goals_analytics_helper.h"

#include "level/api/i_goal_provider.h"

namespace analytics {

GoalMap GoalsAnalyticsHelper::GetInitialGoalsForAnalyticsFor(const level::ILevel& level) {
  GoalMap goals;
  // Read only: the level hands out its conditions through a non-const accessor.
  for (const auto& condition : const_cast<level::ILevel&>(level).WinLevelEndConditions()) {
    // The cast gives null for a condition that carries no goal, which is then skipped.
    const auto* provider = dynamic_cast<const level::IGoalProvider*>(condition.get());
    if (!provider) continue;
    const auto goal = provider->Goal();
    if (goal && !goals.contains(goal->TypeName())) goals.emplace(goal->TypeName(), goal->Target());
  }
  return goals;
}

GoalMap GoalsAnalyticsHelper::GetCurrentGameEndGoals() const {
  GoalMap goals;
  // Should a type name occur twice, the later entry's progress wins.
  if (const auto* progress = gameplayStatsTracker_->CurrentRoundProgressData())
    for (const GoalProgressData& goal : progress->Goals) goals[goal.TypeName] = goal.Progress;
  return goals;
}

}  // namespace analytics
