#pragma once

#include <string>

#include "analytics/api/gameplay_round_stats.h"
#include "analytics/api/screen_type.h"

namespace analytics {

// Statistics of the level attempt being played. Only the first two are
// needed by the puzzle; trackers that only count keep the other defaults,
// which hold no round.
class IGameplayStatsTracker {
 public:
  virtual ~IGameplayStatsTracker() = default;
  // One valid pour.
  virtual void IncreaseNumberOfMoves() = 0;
  virtual void SetGameLength(float /*seconds*/) {}
  // One step of the named goal ("figures", "orders").
  virtual void IncreaseGoalProgress(const std::string& goalTypeName) = 0;
  // The running round's metadata and progress; null without a round.
  [[nodiscard]] virtual const GameplayRoundStats::MetaData* CurrentMetaData() const { return nullptr; }
  [[nodiscard]] virtual const GameplayRoundStats::RoundProgressData* CurrentRoundProgressData() const {
    return nullptr;
  }
  [[nodiscard]] virtual ScreenType WhereWasRoundLaunchedFrom() const { return ScreenType::Unknown; }
  // The screen the next round is launched from.
  virtual void SetWhereWasRoundLaunchedFrom(ScreenType /*screen*/) {}
  // The screen last reported as shown.
  [[nodiscard]] virtual ScreenType PreviousScreen() const { return ScreenType::Unknown; }
  virtual void SetPreviousScreen(ScreenType /*screen*/) {}
  // True exactly while a round is open.
  [[nodiscard]] virtual bool HasFullRoundData() const { return false; }
  // Opens a round with fresh progress; writes nothing yet.
  virtual void HandleGameStart(const GameplayRoundStats::MetaData& /*metaData*/) {}
  // Closes the round and deletes its file.
  virtual void Reset() {}
  virtual void LoadFromDisk() {}
  virtual void SaveToDisk() {}
};

}  // namespace analytics
