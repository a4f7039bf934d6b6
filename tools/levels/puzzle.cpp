/*
 * Turns a level's bottles, goal and orders into fixed rules plus a flat byte string for the start
 * state. MakeBoard checks the input first, then constructs the Puzzle, which settles every byte
 * offset, and only then writes layers, lock flags and open orders at those offsets. Canonicalize
 * later reorders the slices of interchangeable bottles within such a state, using the groups found
 * at construction.
 */
#include "levels/puzzle.h"

#include <algorithm>
#include <stdexcept>

namespace levels {

// Capacities and colours are taken as given here; MakeBoard does the checking. Two bottles of
// capacity 4 get offsets 0 and 5; with orders, the order bytes start at 10 and the state is 13
// bytes long.
Puzzle::Puzzle(std::vector<BottleSpec> bottles, Goal goal, std::vector<int> orders)
    : bottles_(std::move(bottles)), goal_(goal), orders_(std::move(orders)) {
  offsets_.reserve(bottles_.size());
  groupOf_.assign(bottles_.size(), -1);
  for (std::size_t b = 0; b < bottles_.size(); ++b) {
    offsets_.push_back(stateSize_);
    stateSize_ += 1 + static_cast<std::size_t>(bottles_[b].capacity);
    hasLocks_ = hasLocks_ || bottles_[b].lock != BottleLock::None;
    // An earlier twin has already put this bottle in a group. Searching only forward from the
    // first member keeps each group in index order.
    if (groupOf_[b] >= 0) continue;
    std::vector<int> group{static_cast<int>(b)};
    for (std::size_t other = b + 1; other < bottles_.size(); ++other)
      if (bottles_[other] == bottles_[b]) group.push_back(static_cast<int>(other));
    if (group.size() < 2) continue;
    for (const int member : group) groupOf_[static_cast<std::size_t>(member)] = static_cast<int>(groups_.size());
    groups_.push_back(std::move(group));
  }
  // Without orders this equals the state size, so there is no byte to read at it.
  ordersOffset_ = stateSize_;
  if (hasOrders()) stateSize_ += 1 + kOpenOrderSlots;
}

void Puzzle::Canonicalize(std::span<std::uint8_t> state) const {
  // Groups are small (a board has a few dozen bottles): insertion sort of
  // the bottles' byte slices, in place.
  for (const auto& group : groups_) {
    // Equal specs mean equal capacity, so one width fits the whole group. The slice includes the
    // flags byte, so a bottle's flags travel with its layers.
    const std::size_t width = 1 + static_cast<std::size_t>(bottles_[static_cast<std::size_t>(group[0])].capacity);
    const auto slice = [&](std::size_t k) { return state.data() + offsets_[static_cast<std::size_t>(group[k])]; };
    // One flags byte plus the 64 cells that MakeBoard allows at most; raising that limit means
    // enlarging this buffer.
    std::uint8_t held[65];
    for (std::size_t k = 1; k < group.size(); ++k) {
      // A slice not below its neighbour is already in place, so a sorted group costs one
      // comparison per bottle.
      if (!std::lexicographical_compare(slice(k), slice(k) + width, slice(k - 1), slice(k - 1) + width)) continue;
      std::copy_n(slice(k), width, held);
      std::size_t j = k;
      while (j > 0 && std::lexicographical_compare(held, held + width, slice(j - 1), slice(j - 1) + width)) {
        std::copy_n(slice(j - 1), width, slice(j));
        --j;
      }
      std::copy_n(held, width, slice(j));
    }
  }
}

// All checks come before the Puzzle is built, so a rejected level leaves nothing half made.
Board MakeBoard(std::span<const BottleStart> bottles, Goal goal, std::span<const int> orders) {
  std::vector<BottleSpec> specs;
  specs.reserve(bottles.size());
  bool anyNeedFill = false;
  for (std::size_t b = 0; b < bottles.size(); ++b) {
    const auto& bottle = bottles[b];
    const std::string where = "bottle " + std::to_string(b);
    if (bottle.traits.capacity < 1 || bottle.traits.capacity > 64)
      throw std::invalid_argument(where + ": capacity must be 1 to 64");
    if (bottle.layers.size() > static_cast<std::size_t>(bottle.traits.capacity))
      throw std::invalid_argument(where + ": more layers than its capacity");
    // The highest id, 126, is stored as 127 and so stays clear of the hidden bit 0x80; one more
    // would collide with it.
    for (const auto& layer : bottle.layers)
      if (layer.colorId < 0 || layer.colorId > Puzzle::kMaxColorId)
        throw std::invalid_argument(where + ": colour id outside 0.." + std::to_string(Puzzle::kMaxColorId));
    if (bottle.traits.lock == BottleLock::Frozen &&
        (bottle.traits.lockColor < 0 || bottle.traits.lockColor > Puzzle::kMaxColorId))
      throw std::invalid_argument(where + ": frozen colour id outside 0.." + std::to_string(Puzzle::kMaxColorId));
    anyNeedFill = anyNeedFill || bottle.traits.needFill;
    specs.push_back(bottle.traits);
  }
  if (goal == Goal::FillNeedFill && !anyNeedFill)
    throw std::invalid_argument("the need-fill goal needs at least one need-fill bottle");
  // The comparison rejects both mismatches: orders under another goal, and the order goal without
  // orders.
  if ((goal == Goal::ServeOrders) != !orders.empty())
    throw std::invalid_argument("colour orders go with the order goal, and the order goal needs orders");
  // The queue position is a single byte, which can count no further than 255.
  if (orders.size() > static_cast<std::size_t>(Puzzle::kMaxOrders))
    throw std::invalid_argument("more than " + std::to_string(Puzzle::kMaxOrders) + " orders");
  for (const int color : orders)
    if (color < 0 || color > Puzzle::kMaxColorId)
      throw std::invalid_argument("order colour id outside 0.." + std::to_string(Puzzle::kMaxColorId));

  Board board{Puzzle(std::move(specs), goal, {orders.begin(), orders.end()}), {}};
  // Zero already means no flags, empty cells and no open order, so only the rest has to be
  // written.
  board.start.assign(board.puzzle.stateSize(), 0);
  for (std::size_t b = 0; b < bottles.size(); ++b) {
    auto* cells = board.start.data() + board.puzzle.offset(static_cast<int>(b)) + 1;
    // Layers fill the cells from the bottom. A bottle that starts full of one colour gets no
    // completed flag, because only a pour sets it.
    for (std::size_t i = 0; i < bottles[b].layers.size(); ++i) cells[i] = Puzzle::MakeCell(bottles[b].layers[i]);
    if (bottles[b].traits.lock != BottleLock::None)
      board.start[board.puzzle.offset(static_cast<int>(b))] = Puzzle::kLockedFlag;
  }
  if (board.puzzle.hasOrders()) {
    // Open slots take their first orders in slot order, as the game builds them.
    std::uint8_t& taken = board.start[board.puzzle.ordersOffset()];
    // `taken` refers to the queue byte inside the state, so the loop advances it in place. Orders
    // {4, 2, 4} give the bytes 2, 5, 3: two taken, then colours 4 and 2, each plus one.
    for (int slot = 0; slot < Puzzle::kOpenOrderSlots && taken < orders.size(); ++slot)
      board.start[board.puzzle.ordersOffset() + 1 + static_cast<std::size_t>(slot)] =
          static_cast<std::uint8_t>(orders[taken++] + 1);
  }
  return board;
}

}  // namespace levels
