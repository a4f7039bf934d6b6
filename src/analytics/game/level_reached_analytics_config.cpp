/*
 * Finds the event for a level number by linear search; a level without an entry gives nullopt, and
 * level 100 gives "level_reached_100".
 */
#include "analytics/game/level_reached_analytics_config.h"

#include <fmt/format.h>

namespace analytics {

std::optional<AnalyticEvent> LevelReachedAnalyticsConfig::GetLevelReachedEvent(int levelNumber) const {
  for (const LevelReachedData& entry : levelReachedData)
    if (entry.levelIndex == levelNumber)
      return AnalyticEvent(fmt::format("{}{:02}", LevelReachedPrefix, levelNumber), entry.adjustToken);
  return std::nullopt;
}

}  // namespace analytics
