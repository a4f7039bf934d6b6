#pragma once

#include <string>

#include "analytics/api/screen_type.h"
#include "level/api/i_level.h"

namespace level {

// Opens a level's round statistics when it starts and reports the round
// when it ends.
class IGameStartEndAnalyticsService {
 public:
  virtual ~IGameStartEndAnalyticsService() = default;
  // The level about to be played: game start event, attempt counted, timer
  // started.
  virtual void HandleGameStart(const ILevel& level) = 0;
  // `result` is "Win", "Lose" or "Abandon"; `lostLives` the lives the round
  // cost.
  virtual void HandleGameEnd(analytics::ScreenType screen, const std::string& result, int lostLives) = 0;
};

}  // namespace level
