/*
 * Renders a puzzle state as plain text, and a solution as the series of boards its pours lead
 * through. The fixed traits of a bottle come from the puzzle, while everything that changes during
 * play is asked of Rules for the given state bytes. SolutionText advances its own state pour by
 * pour and prints each result with BoardText.
 */
#include "levels/board_text.h"

#include <fmt/format.h>

#include "levels/rules.h"

namespace levels {
namespace {

std::string LockText(const BottleSpec& traits) {
  switch (traits.lock) {
    case BottleLock::Frozen: return fmt::format(" frozen until {} of colour {}", traits.lockAmount, traits.lockColor);
    case BottleLock::Packet: return fmt::format(" packet until {} completed", traits.lockAmount);
    case BottleLock::Ads: return " ad-locked";
    case BottleLock::None: break;
  }
  return "";
}

}  // namespace

std::string BoardText(const Puzzle& puzzle, std::span<const std::uint8_t> state) {
  const Rules rules(puzzle);
  std::string text;
  for (int b = 0; b < puzzle.bottleCount(); ++b) {
    const auto& traits = puzzle.bottles()[static_cast<std::size_t>(b)];
    text += fmt::format("{:>3} |", b);
    for (int i = 0; i < traits.capacity; ++i) {
      // The byte at the bottle's offset is not a layer, hence the 1: with offset 10, layers 0 to 3
      // are bytes 11 to 14. A cell of 0 is an empty place.
      const auto cell = state[puzzle.offset(b) + 1 + static_cast<std::size_t>(i)];
      text += cell == 0 ? " ." : fmt::format(" {}{}", Puzzle::ColorOf(cell), Puzzle::IsHidden(cell) ? "?" : "");
    }
    text += " |";
    if (traits.needFill) text += " need-fill";
    // The traits name the lock the bottle started with; the state decides whether it still holds,
    // so an opened bottle shows no lock text.
    if (rules.IsLocked(state, b)) text += LockText(traits);
    // Delivered is tested first, so a bottle that has gone to an order is not listed as completed.
    if (rules.IsDelivered(state, b)) {
      text += " delivered";
    } else if (rules.IsCompleted(state, b)) {
      text += " completed";
    }
    text += '\n';
  }
  if (puzzle.hasOrders()) {
    text += fmt::format("orders | {} of {} taken | slots", rules.OrdersTaken(state), puzzle.orders().size());
    for (int slot = 0; slot < Puzzle::kOpenOrderSlots; ++slot) {
      // A negative colour stands for a slot without an order.
      const int color = rules.SlotColor(state, slot);
      text += color < 0 ? std::string(" .") : fmt::format(" {}", color);
    }
    text += '\n';
  }
  return text;
}

std::string SolutionText(const Board& board, std::span<const Move> moves) {
  const Rules rules(board.puzzle);
  // A copy, because ApplyPour changes the state and the board's start must stay as it is.
  std::vector<std::uint8_t> state = board.start;
  std::string text = "start\n" + BoardText(board.puzzle, state);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move move = moves[i];
    const bool inRange = move.from >= 0 && move.from < board.puzzle.bottleCount() && move.to >= 0 &&
                         move.to < board.puzzle.bottleCount();
    // Indices out of range never reach the rules; -1 sends them down the same path as a refused
    // pour.
    const int amount = inRange ? rules.PourAmount(state, move.from, move.to) : -1;
    if (amount < 0) {
      text += fmt::format("pour {}: {} -> {} is not allowed\n", i + 1, move.from, move.to);
      break;
    }
    rules.ApplyPour(state, move.from, move.to, amount);
    text += fmt::format("pour {}: {} -> {} ({} layer{})\n", i + 1, move.from, move.to, amount, amount == 1 ? "" : "s");
    text += BoardText(board.puzzle, state);
  }
  // Also reached after a refused pour, and then judges the last board that was printed.
  if (rules.IsWon(state)) text += "won\n";
  return text;
}

}  // namespace levels
