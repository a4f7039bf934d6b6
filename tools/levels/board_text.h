#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "levels/puzzle.h"

namespace levels {

// One line per bottle, bottom layer first:
//   " 3 | 1 2 2? . | need-fill"
// '?' follows a hidden layer, '.' is room left; "completed" marks a bottle the
// game has locked, "delivered" one that flew to an order, and a closed bottle
// tells what opens it. An order level ends with the orders' line:
//   "orders | 3 of 5 taken | slots 4 ."
std::string BoardText(const Puzzle& puzzle, std::span<const std::uint8_t> state);

// The start board, then every pour with the board after it. Stops at a pour
// the rules refuse, and says so.
std::string SolutionText(const Board& board, std::span<const Move> moves);

}  // namespace levels
