#pragma once

#include <string>

namespace analytics {

// Statistics of the level attempt being played.
class IGameplayStatsTracker {
 public:
  virtual ~IGameplayStatsTracker() = default;
  // One valid pour.
  virtual void IncreaseNumberOfMoves() = 0;
  // One step of the named goal ("figures", "orders").
  virtual void IncreaseGoalProgress(const std::string& goalTypeName) = 0;
};

}  // namespace analytics
