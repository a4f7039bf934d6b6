#pragma once

#include <span>
#include <string>

#include "level/api/level_config.h"
#include "levels/puzzle.h"

namespace levels {

// What replaying a solution through the game's own puzzle gave.
struct Certificate {
  bool won = false;
  // Why not, when not won.
  std::string failure;
};

// Replays the pours as taps through the game's bottle models and moves
// controller, headless, on a manual-clock frame loop, with frozen, packet
// and ad-locked bottles closed on their models (no video is watched). For the
// need-fill goal the game's need-fill win controller must fire the win
// trigger; for the order goal the order slot models are served and refilled
// (the animations of each pour play out before the next) and the orders win
// controller must fire it, with one bottle leaving the board per order. For
// both only the last pour may decide the win. For the sort goal every bottle
// must end empty or full of one visible colour. Every pour must be one the
// game takes.
Certificate ReplayInGame(const Game::Configs::LevelConfig& level, Goal goal, std::span<const Move> moves);

}  // namespace levels
