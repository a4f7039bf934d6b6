/*
 * Describes a running level to code that need not know which puzzle it is.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/api/game_type.h"
#include "level/api/i_level_end_condition.h"

namespace level {

using EndConditions = std::vector<std::shared_ptr<ILevelEndCondition>>;

// A running level: its id, end conditions and kind.
class ILevel {
 public:
  virtual ~ILevel() = default;
  [[nodiscard]] virtual std::string Guid() const = 0;
  // A mutable reference to the level's own list, so a caller can add conditions in place after
  // construction.
  virtual EndConditions& LoseLevelEndConditions() = 0;
  virtual EndConditions& WinLevelEndConditions() = 0;
  [[nodiscard]] virtual analytics::GameType GameType() const = 0;
  [[nodiscard]] virtual analytics::GameSubType GameSubType() const = 0;
};

}  // namespace level
