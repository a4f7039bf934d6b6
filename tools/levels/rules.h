#pragma once

#include <cstdint>
#include <span>

#include "levels/puzzle.h"

namespace levels {

// The game's pour rules on the solver's compact state. Each function reads or
// changes one state laid out by `puzzle`.
class Rules {
 public:
  explicit Rules(const Puzzle& puzzle) : puzzle_(puzzle) {}

  [[nodiscard]] int Count(std::span<const std::uint8_t> state, int b) const;
  [[nodiscard]] bool IsCompleted(std::span<const std::uint8_t> state, int b) const {
    return (state[puzzle_.offset(b)] & Puzzle::kCompletedFlag) != 0;
  }
  // Something may be poured out: not empty, not a need-fill bottle and not
  // locked by its completion.
  [[nodiscard]] bool CanPop(std::span<const std::uint8_t> state, int b) const;
  // Something may be poured in: not full and not completed.
  [[nodiscard]] bool CanPush(std::span<const std::uint8_t> state, int b) const;
  // Every layer visible and of one colour; false for an empty bottle.
  [[nodiscard]] bool IsSingleVisibleColor(std::span<const std::uint8_t> state, int b) const;

  // The number of layers a pour from `from` into `to` would move, or -1 when
  // the game refuses it. A source whose top layer is hidden moves 0 layers
  // and only reveals it, as the game does.
  [[nodiscard]] int PourAmount(std::span<const std::uint8_t> state, int from, int to) const;
  // Applies an allowed pour of `amount` layers (from PourAmount): moves them,
  // reveals the hidden run that comes to the top of the source and marks a
  // destination that became full of one visible colour as completed.
  void ApplyPour(std::span<std::uint8_t> state, int from, int to, int amount) const;
  // PourAmount then ApplyPour; false (state unchanged) when refused.
  bool TryPour(std::span<std::uint8_t> state, Move move) const;

  [[nodiscard]] bool IsWon(std::span<const std::uint8_t> state) const;

 private:
  [[nodiscard]] std::span<const std::uint8_t> Cells(std::span<const std::uint8_t> state, int b) const {
    return state.subspan(puzzle_.offset(b) + 1, static_cast<std::size_t>(puzzle_.bottles()[b].capacity));
  }

  const Puzzle& puzzle_;
};

}  // namespace levels
