#pragma once

#include <string>

#include "analytics/api/screen_type.h"

namespace analytics {

// Statistics of the level attempt being played.
class IGameplayStatsTracker {
 public:
  virtual ~IGameplayStatsTracker() = default;
  // One valid pour.
  virtual void IncreaseNumberOfMoves() = 0;
  // One step of the named goal ("figures", "orders").
  virtual void IncreaseGoalProgress(const std::string& goalTypeName) = 0;
  // The screen the next round is launched from; trackers that do not
  // report it ignore it.
  virtual void SetWhereWasRoundLaunchedFrom(ScreenType /*screen*/) {}
};

}  // namespace analytics
