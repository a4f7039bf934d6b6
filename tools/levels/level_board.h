#pragma once

#include <stdexcept>

#include "level/api/level_config.h"
#include "levels/puzzle.h"

namespace levels {

// A level record the tools cannot work on; the message lists every problem.
class LevelRecordError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The solver's board of a record, built as the level assembly builds the
// game's models: layers from StartColorsId, the lowest Amount layers of each
// hidden entry hidden, the need-fill bottles marked, frozen, packet and
// ad-locked bottles closed, and the colour orders for the order goal. Throws
// LevelRecordError when the game would refuse the record (for the need-fill
// and order goals), when it is out of the solver's range, or when it holds
// both need-fill bottles and orders (won by either; the solver plays one goal)
// or orders that the goal does not serve.
Board BoardFromLevel(const Game::Configs::LevelConfig& level, Goal goal);

// The goal the game plays a record by: orders when it has any, otherwise the
// need-fill bottles.
Goal GoalOf(const Game::Configs::LevelConfig& level);

}  // namespace levels
