#pragma once

#include <optional>

#include "engine/di/entry_points.h"
#include "level/api/level_config.h"

namespace level {

// The level catalogue: the level records the game can play, by number.
class IChapterService : public engine::di::IInitializable {
 public:
  [[nodiscard]] virtual int TotalLevelCount() const = 0;
  // Nothing when no asset answers to the number, or it cannot be loaded or
  // holds a record the puzzle cannot be built from (logged with its key).
  virtual std::optional<Game::Configs::LevelConfig> GetLevelConfigForLevel(int levelNumber) = 0;
  [[nodiscard]] virtual bool HasConfigForNextLevel() const = 0;
  [[nodiscard]] virtual bool HasConfigForLevel(int levelNumber) const = 0;
};

}  // namespace level
