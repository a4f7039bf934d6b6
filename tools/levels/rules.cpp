/*
 * Plays pours in place on a flat byte array. A bottle is a flag byte followed by its cells from
 * the bottom up, zero meaning empty; the order block is a count of orders taken, then one byte per
 * open slot. PourAmount judges a pour and ApplyPour carries it out, so the amount must come from
 * the same state. A pour that completes a bottle goes on to locks and then orders, all before
 * ApplyPour returns.
 */
#include "levels/rules.h"

#include <algorithm>
#include <array>

namespace levels {

// Layers are packed from the bottom, so the first zero cell ends the count: 3, 3, 0, 0 gives 2.
int Rules::Count(std::span<const std::uint8_t> state, int b) const {
  const auto cells = Cells(state, b);
  int count = 0;
  while (count < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(count)] != 0) ++count;
  return count;
}

namespace {

// A completed bottle is locked; a delivered one is completed too.
constexpr std::uint8_t kOutOfPlay = Puzzle::kCompletedFlag | Puzzle::kLockedFlag;

}  // namespace

bool Rules::CanPop(std::span<const std::uint8_t> state, int b) const {
  return !puzzle_.bottles()[static_cast<std::size_t>(b)].needFill && (state[puzzle_.offset(b)] & kOutOfPlay) == 0 &&
         Count(state, b) > 0;
}

bool Rules::CanPush(std::span<const std::uint8_t> state, int b) const {
  return (state[puzzle_.offset(b)] & kOutOfPlay) == 0 &&
         Count(state, b) < puzzle_.bottles()[static_cast<std::size_t>(b)].capacity;
}

// Whole cell bytes are compared, hidden bit included. Fullness is not checked here; callers that
// need a full bottle test it themselves.
bool Rules::IsSingleVisibleColor(std::span<const std::uint8_t> state, int b) const {
  const auto cells = Cells(state, b);
  if (cells[0] == 0) return false;
  for (const auto cell : cells) {
    if (cell == 0) break;
    if (cell != cells[0] || Puzzle::IsHidden(cell)) return false;
  }
  return true;
}

int Rules::PourAmount(std::span<const std::uint8_t> state, int from, int to) const {
  if (from == to || !CanPop(state, from) || !CanPush(state, to)) return -1;
  const auto source = Cells(state, from);
  const int sourceCount = Count(state, from);
  const int targetCount = Count(state, to);
  const auto top = source[static_cast<std::size_t>(sourceCount - 1)];
  // Colours are compared without their hidden flags, as the game does.
  if (targetCount > 0 &&
      Puzzle::ColorOf(Cells(state, to)[static_cast<std::size_t>(targetCount - 1)]) != Puzzle::ColorOf(top))
    return -1;
  // Only visible layers equal to the top one move, and only as many as fit. With capacity 4,
  // source 1, 2, 2 and target 2, 2, 2, the run is 2 and the room 1, so the result is 1. A hidden
  // top leaves the run at 0, which is still an allowed pour.
  int run = 0;
  for (int i = sourceCount - 1; i >= 0 && source[static_cast<std::size_t>(i)] == top && !Puzzle::IsHidden(top); --i)
    ++run;
  const int room = puzzle_.bottles()[static_cast<std::size_t>(to)].capacity - targetCount;
  return run < room ? run : room;
}

void Rules::ApplyPour(std::span<std::uint8_t> state, int from, int to, int amount) const {
  auto* source = state.data() + puzzle_.offset(from) + 1;
  auto* target = state.data() + puzzle_.offset(to) + 1;
  int sourceCount = Count(state, from);
  int targetCount = Count(state, to);
  for (int i = 0; i < amount; ++i) {
    target[targetCount++] = source[--sourceCount];
    source[sourceCount] = 0;
  }
  // After a pour of 0 layers this reveals the old top itself. The run is matched by colour without
  // the hidden bit and stops at the first other colour, so deeper layers stay hidden.
  if (sourceCount > 0 && Puzzle::IsHidden(source[sourceCount - 1])) {
    const int color = Puzzle::ColorOf(source[sourceCount - 1]);
    for (int i = sourceCount - 1; i >= 0 && Puzzle::ColorOf(source[i]) == color; --i)
      source[i] = static_cast<std::uint8_t>(source[i] & ~Puzzle::kHiddenBit);
  }
  const int capacity = puzzle_.bottles()[static_cast<std::size_t>(to)].capacity;
  if (targetCount >= capacity && IsSingleVisibleColor(state, to)) {
    state[puzzle_.offset(to)] |= Puzzle::kCompletedFlag;
    OnCompleted(state, to);
  }
}

// The completed flag must be set before this call, because ReleaseLocks counts flags and has to
// include the new bottle.
void Rules::OnCompleted(std::span<std::uint8_t> state, int b) const {
  if (puzzle_.hasLocks()) ReleaseLocks(state);
  if (puzzle_.hasOrders()) ServeOrder(state, b);
}

void Rules::ReleaseLocks(std::span<std::uint8_t> state) const {
  // Every completion since level start has counted once on every counter,
  // and completed bottles stay completed: the counts are in the state.
  const int count = puzzle_.bottleCount();
  int completed = 0;
  std::array<int, Puzzle::kMaxColorId + 1> completedOf{};
  for (int b = 0; b < count; ++b) {
    if (!IsCompleted(state, b)) continue;
    ++completed;
    // The bottom cell stands for the whole bottle, since ApplyPour marks only single-colour
    // bottles as completed.
    ++completedOf[static_cast<std::size_t>(BottomColor(state, b))];
  }
  for (int b = 0; b < count; ++b) {
    const auto& traits = puzzle_.bottles()[static_cast<std::size_t>(b)];
    if (!IsLocked(state, b) || traits.lock == BottleLock::Ads) continue;
    const int counted =
        traits.lock == BottleLock::Frozen ? completedOf[static_cast<std::size_t>(traits.lockColor)] : completed;
    // An amount of 0 still needs one completion. With three bottles completed, two of them colour
    // 3, a frozen bottle asking for 2 of colour 3 opens, while a packet asking for 4 stays closed.
    // Opening a bottle completes nothing, so one pass is enough.
    if (counted >= std::max(traits.lockAmount, 1))
      state[puzzle_.offset(b)] &= static_cast<std::uint8_t>(~Puzzle::kLockedFlag);
  }
}

void Rules::ServeOrder(std::span<std::uint8_t> state, int b) const {
  const int color = BottomColor(state, b);
  for (int slot = 0; slot < Puzzle::kOpenOrderSlots; ++slot) {
    if (SlotColor(state, slot) != color) continue;
    // Marked before the refill, so that RefillSlot cannot pick the same bottle again for the next
    // order. A bottle that matches no slot stays undelivered and can be picked up there later.
    state[puzzle_.offset(b)] |= Puzzle::kDeliveredFlag;
    RefillSlot(state, slot);
    return;
  }
}

void Rules::RefillSlot(std::span<std::uint8_t> state, int slot) const {
  auto& taken = state[puzzle_.ordersOffset()];
  auto& shown = state[puzzle_.ordersOffset() + 1 + static_cast<std::size_t>(slot)];
  const auto& orders = puzzle_.orders();
  while (taken < orders.size()) {
    const int color = orders[taken++];
    // Stored as colour plus one, so that 0 can mean an empty slot. For remaining orders 2 and 5
    // with only a colour 2 bottle waiting, the first pass delivers that bottle, the second shows 6
    // and returns, and two orders are counted as taken.
    shown = static_cast<std::uint8_t>(color + 1);
    int waiting = -1;
    for (int b = 0; b < puzzle_.bottleCount() && waiting < 0; ++b)
      if (IsCompleted(state, b) && !IsDelivered(state, b) && BottomColor(state, b) == color) waiting = b;
    if (waiting < 0) return;
    state[puzzle_.offset(waiting)] |= Puzzle::kDeliveredFlag;
  }
  shown = 0;
}

bool Rules::TryPour(std::span<std::uint8_t> state, Move move) const {
  const int amount = PourAmount(state, move.from, move.to);
  if (amount < 0) return false;
  ApplyPour(state, move.from, move.to, amount);
  return true;
}

bool Rules::IsWon(std::span<const std::uint8_t> state) const {
  const int count = puzzle_.bottleCount();
  if (puzzle_.goal() == Goal::ServeOrders) {
    // An order counts as taken once it is shown, so the slots must be empty as well before every
    // order is served.
    if (OrdersTaken(state) < static_cast<int>(puzzle_.orders().size())) return false;
    for (int slot = 0; slot < Puzzle::kOpenOrderSlots; ++slot)
      if (SlotColor(state, slot) >= 0) return false;
    return true;
  }
  if (puzzle_.goal() == Goal::FillNeedFill) {
    for (int b = 0; b < count; ++b)
      if (puzzle_.bottles()[static_cast<std::size_t>(b)].needFill && IsCompleted(state, b)) return true;
    return false;
  }
  // Layers are examined instead of the completed flag, so a bottle that starts full of one visible
  // colour counts too. Empty bottles are ignored.
  for (int b = 0; b < count; ++b) {
    const int layers = Count(state, b);
    if (layers == 0) continue;
    if (layers < puzzle_.bottles()[static_cast<std::size_t>(b)].capacity || !IsSingleVisibleColor(state, b))
      return false;
  }
  return true;
}

}  // namespace levels
