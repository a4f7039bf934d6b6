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
  [[nodiscard]] bool IsLocked(std::span<const std::uint8_t> state, int b) const {
    return (state[puzzle_.offset(b)] & Puzzle::kLockedFlag) != 0;
  }
  [[nodiscard]] bool IsDelivered(std::span<const std::uint8_t> state, int b) const {
    return (state[puzzle_.offset(b)] & Puzzle::kDeliveredFlag) != 0;
  }
  // Something may be poured out: not empty, not a need-fill bottle, not
  // closed and not locked by its completion.
  [[nodiscard]] bool CanPop(std::span<const std::uint8_t> state, int b) const;
  // Something may be poured in: not full, not closed and not completed.
  [[nodiscard]] bool CanPush(std::span<const std::uint8_t> state, int b) const;
  // Every layer visible and of one colour; false for an empty bottle.
  [[nodiscard]] bool IsSingleVisibleColor(std::span<const std::uint8_t> state, int b) const;

  // The number of layers a pour from `from` into `to` would move, or -1 when
  // the game refuses it. A source whose top layer is hidden moves 0 layers
  // and only reveals it, as the game does.
  [[nodiscard]] int PourAmount(std::span<const std::uint8_t> state, int from, int to) const;
  // Applies an allowed pour of `amount` layers (from PourAmount): moves them,
  // reveals the hidden run that comes to the top of the source and marks a
  // destination that became full of one visible colour as completed. Then
  // what the game does once its animations have played out: the completion
  // counts on every frozen and packet counter, opening those that reach their
  // amount, and an open slot asking for the colour takes the bottle; a slot
  // that took a bottle places its next order, which takes a completed bottle
  // of that colour already waiting on the board, and so on.
  void ApplyPour(std::span<std::uint8_t> state, int from, int to, int amount) const;
  // PourAmount then ApplyPour; false (state unchanged) when refused.
  bool TryPour(std::span<std::uint8_t> state, Move move) const;

  [[nodiscard]] bool IsWon(std::span<const std::uint8_t> state) const;

  // Orders taken from the queue so far (shown in a slot or served).
  [[nodiscard]] int OrdersTaken(std::span<const std::uint8_t> state) const { return state[puzzle_.ordersOffset()]; }
  // The colour an open slot asks for, or -1.
  [[nodiscard]] int SlotColor(std::span<const std::uint8_t> state, int slot) const {
    return state[puzzle_.ordersOffset() + 1 + static_cast<std::size_t>(slot)] - 1;
  }

 private:
  void OnCompleted(std::span<std::uint8_t> state, int b) const;
  void ReleaseLocks(std::span<std::uint8_t> state) const;
  void ServeOrder(std::span<std::uint8_t> state, int b) const;
  // Places orders on `slot` until one finds no waiting bottle to take.
  void RefillSlot(std::span<std::uint8_t> state, int slot) const;
  [[nodiscard]] int BottomColor(std::span<const std::uint8_t> state, int b) const {
    return Puzzle::ColorOf(state[puzzle_.offset(b) + 1]);
  }

  [[nodiscard]] std::span<const std::uint8_t> Cells(std::span<const std::uint8_t> state, int b) const {
    return state.subspan(puzzle_.offset(b) + 1, static_cast<std::size_t>(puzzle_.bottles()[b].capacity));
  }

  const Puzzle& puzzle_;
};

}  // namespace levels
