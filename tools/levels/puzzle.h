#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace levels {

// What ends a level.
enum class Goal {
  // The first pour that completes a need-fill bottle wins (the game's rule).
  FillNeedFill,
  // Every bottle is empty or full of one visible colour (the classic puzzle).
  SortAll,
  // Every colour order is served: completed bottles fly to the open order
  // slots that ask for their colour and leave the board (the game's rule).
  ServeOrders,
};

// What keeps a bottle out of play at level start. Frozen and packet bottles
// open for good once enough bottles have been completed (of one colour, or of
// any); an ad-locked bottle opens only through a rewarded video, which the
// solver never asks for: a level must be won without it.
enum class BottleLock : std::uint8_t { None, Frozen, Packet, Ads };

// The part of a bottle that never changes while a level is played. Bottles
// with equal specs are interchangeable, which the solver's state hashing uses;
// mechanics that add fixed per-bottle data extend this record.
struct BottleSpec {
  int capacity = 4;
  bool needFill = false;
  BottleLock lock = BottleLock::None;
  // Frozen: the colour whose completed bottles count.
  int lockColor = 0;
  // Frozen and packet: completed bottles needed (the game opens a counter of
  // 0 or less on the first one).
  int lockAmount = 0;
  bool operator==(const BottleSpec&) const = default;
};

// One pour, by bottle index.
struct Move {
  int from = 0;
  int to = 0;
  bool operator==(const Move&) const = default;
};

// One layer of a bottle as the solver sees it: the colour even when hidden
// (the solver is an authoring tool and may look under hidden layers).
struct LayerSpec {
  int colorId = 0;
  bool hidden = false;
  bool operator==(const LayerSpec&) const = default;
};

// A bottle at level start: its fixed traits and its layers, bottom first.
struct BottleStart {
  BottleSpec traits;
  std::vector<LayerSpec> layers;
};

// The fixed rules of one level: the bottle specs, the goal, the colour orders
// and where each bottle's bytes sit in a state. A state is a flat byte string:
// per bottle one flags byte, then `capacity` cells bottom first. A cell is 0
// when empty, otherwise (colour id + 1) with kHiddenBit for a hidden layer.
// A level with orders ends with the orders' bytes: the number of orders taken
// from the queue, then per open slot its colour + 1 (0: no order).
class Puzzle {
 public:
  using Cell = std::uint8_t;
  static constexpr Cell kHiddenBit = 0x80;
  static constexpr int kMaxColorId = 126;
  // Flags byte: set once a pour filled the bottle with one visible colour;
  // the game then locks the bottle for the rest of the level.
  static constexpr std::uint8_t kCompletedFlag = 0x01;
  // Set while a frozen, packet or ad-locked bottle is still closed.
  static constexpr std::uint8_t kLockedFlag = 0x02;
  // A completed bottle that flew to an order and left the board; it stays
  // completed, so it is never poured from or into again.
  static constexpr std::uint8_t kDeliveredFlag = 0x04;
  // The game's slots 0 and 1 are open; 2 and 3 open only through a rewarded
  // video, so the solver plays with two.
  static constexpr int kOpenOrderSlots = 2;
  static constexpr int kMaxOrders = 255;

  Puzzle(std::vector<BottleSpec> bottles, Goal goal, std::vector<int> orders = {});

  [[nodiscard]] Goal goal() const { return goal_; }
  [[nodiscard]] const std::vector<BottleSpec>& bottles() const { return bottles_; }
  [[nodiscard]] int bottleCount() const { return static_cast<int>(bottles_.size()); }
  [[nodiscard]] std::size_t stateSize() const { return stateSize_; }
  // Colour ids in serving order (empty on a level without orders).
  [[nodiscard]] const std::vector<int>& orders() const { return orders_; }
  [[nodiscard]] bool hasOrders() const { return !orders_.empty(); }
  // Offset of the orders' bytes (the queue position, then the open slots).
  [[nodiscard]] std::size_t ordersOffset() const { return ordersOffset_; }
  // Some bottle starts frozen, packed or ad-locked.
  [[nodiscard]] bool hasLocks() const { return hasLocks_; }
  // Offset of bottle b's flags byte; its cells follow.
  [[nodiscard]] std::size_t offset(int b) const { return offsets_[static_cast<std::size_t>(b)]; }
  // Groups of interchangeable bottles (equal specs), each in index order;
  // only groups of two or more are listed.
  [[nodiscard]] const std::vector<std::vector<int>>& symmetricGroups() const { return groups_; }
  // Index of the group bottle b belongs to, or -1 when it has no twin.
  [[nodiscard]] int groupOf(int b) const { return groupOf_[static_cast<std::size_t>(b)]; }

  // Reorders interchangeable bottles into one canonical order (their bytes
  // sorted within each group), so that states differing only in which twin
  // holds what hash alike.
  void Canonicalize(std::span<std::uint8_t> state) const;

  static Cell MakeCell(LayerSpec layer) {
    return static_cast<Cell>((layer.colorId + 1) | (layer.hidden ? kHiddenBit : 0));
  }
  static int ColorOf(Cell cell) { return (cell & ~kHiddenBit) - 1; }
  static bool IsHidden(Cell cell) { return (cell & kHiddenBit) != 0; }

 private:
  std::vector<BottleSpec> bottles_;
  Goal goal_;
  std::vector<int> orders_;
  std::vector<std::size_t> offsets_;
  std::size_t stateSize_ = 0;
  std::size_t ordersOffset_ = 0;
  bool hasLocks_ = false;
  std::vector<std::vector<int>> groups_;
  std::vector<int> groupOf_;
};

// A board ready to solve: the rules and the start state.
struct Board {
  Puzzle puzzle;
  std::vector<std::uint8_t> start;
};

// Builds a board from bottles at level start, with the colour orders of an
// order level: the open slots take the first orders, every locked bottle
// starts closed. Throws std::invalid_argument when a bottle holds more layers
// than it has room for, a colour id is outside 0..kMaxColorId, a capacity is
// below 1, the need-fill goal has no need-fill bottle, or the order goal has
// no orders (or more than kMaxOrders).
Board MakeBoard(std::span<const BottleStart> bottles, Goal goal, std::span<const int> orders = {});

}  // namespace levels
