/*
 * Counts moves and keeps each reported goal name in call order, repeats included, so tests can
 * compare exact values.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/api/i_gameplay_stats_tracker.h"

namespace puzzle::testing {

class RecordingStatsTracker final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override { ++moves; }
  void IncreaseGoalProgress(const std::string& goalTypeName) override { goal_progress.push_back(goalTypeName); }

  int moves = 0;
  std::vector<std::string> goal_progress;
};

}  // namespace puzzle::testing
