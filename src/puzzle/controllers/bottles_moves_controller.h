#pragma once

#include <memory>

#include "analytics/api/i_gameplay_stats_tracker.h"

namespace puzzle {

class BottleModel;

// Turns taps on bottles into selections and pours. Remembers at most one
// bottle; the second tap deselects, pours or gives up.
class BottlesMovesController {
 public:
  explicit BottlesMovesController(std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker);

  // One tap on `tapped`.
  void TrySelect(BottleModel& tapped);
  // Forgets the remembered bottle, deselecting it first when asked.
  void ClearSelection(bool callDeselect);
  [[nodiscard]] BottleModel* CurrentBottle() const { return currentBottle_; }

 private:
  std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker_;
  BottleModel* currentBottle_ = nullptr;
};

}  // namespace puzzle
