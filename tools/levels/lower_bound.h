#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "levels/puzzle.h"

namespace levels {

// Admissible and consistent lower bounds on the pours still needed, for the
// solver's search order. Hidden layers count by their true colour, which
// only makes the bound smaller.
class LowerBound {
 public:
  // Returned for a state from which the goal can no longer be reached.
  static constexpr int kDeadEnd = 0xFFFF;

  explicit LowerBound(const Puzzle& puzzle) : puzzle_(puzzle) {}

  // Need-fill goal: the fewest colour runs that must each be merged, by one
  // pour apiece, into the best need-fill bottle. Sort goal: every run above
  // a bottle's bottom run must move once, and so must every surplus bottom
  // run of a colour spread over more bottles than it can end in. Order goal:
  // one pour completes at most one bottle, so every order not yet served and
  // not covered by a completed bottle already waiting takes a pour; and when
  // the orders take every layer of the board (each colour exactly as many
  // full bottles as it is ordered), the board must end sorted, so the sort
  // bound holds too.
  [[nodiscard]] int Estimate(std::span<const std::uint8_t> state) const;

 private:
  [[nodiscard]] int NeedFill(std::span<const std::uint8_t> state) const;
  [[nodiscard]] int SortAll(std::span<const std::uint8_t> state) const;
  [[nodiscard]] int ServeOrders(std::span<const std::uint8_t> state) const;
  // Layer counts never change during a level, so this is decided once.
  [[nodiscard]] bool OrdersTakeEveryLayer(std::span<const std::uint8_t> state) const;

  const Puzzle& puzzle_;
  mutable int ordersTakeEveryLayer_ = -1;
  // Scratch space reused across calls: (colour, run length).
  mutable std::vector<std::pair<int, int>> runs_;
};

}  // namespace levels
