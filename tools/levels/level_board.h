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
// hidden entry hidden, the need-fill bottles marked. Throws LevelRecordError when the game would
// refuse the record (for the need-fill goal), when it is out of the solver's
// range, or when it uses a mechanic the solver does not play yet (orders,
// frozen, packet and ad-locked bottles).
Board BoardFromLevel(const Game::Configs::LevelConfig& level, Goal goal);

}  // namespace levels
