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
};

// The part of a bottle that never changes while a level is played. Bottles
// with equal specs are interchangeable, which the solver's state hashing uses;
// mechanics that add fixed per-bottle data extend this record.
struct BottleSpec {
  int capacity = 4;
  bool needFill = false;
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

// A bottle at level start: its fixed spec and its layers, bottom first.
struct BottleStart {
  BottleSpec spec;
  std::vector<LayerSpec> layers;
};

// The fixed rules of one level: the bottle specs, the goal, and where each
// bottle's bytes sit in a state. A state is a flat byte string: per bottle one
// flags byte, then `capacity` cells bottom first. A cell is 0 when empty,
// otherwise (colour id + 1) with kHiddenBit for a hidden layer.
class Puzzle {
 public:
  using Cell = std::uint8_t;
  static constexpr Cell kHiddenBit = 0x80;
  static constexpr int kMaxColorId = 126;
  // Flags byte: set once a pour filled the bottle with one visible colour;
  // the game then locks the bottle for the rest of the level.
  static constexpr std::uint8_t kCompletedFlag = 0x01;

  Puzzle(std::vector<BottleSpec> bottles, Goal goal);

  [[nodiscard]] Goal goal() const { return goal_; }
  [[nodiscard]] const std::vector<BottleSpec>& bottles() const { return bottles_; }
  [[nodiscard]] int bottleCount() const { return static_cast<int>(bottles_.size()); }
  [[nodiscard]] std::size_t stateSize() const { return stateSize_; }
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
  std::vector<std::size_t> offsets_;
  std::size_t stateSize_ = 0;
  std::vector<std::vector<int>> groups_;
  std::vector<int> groupOf_;
};

// A board ready to solve: the rules and the start state.
struct Board {
  Puzzle puzzle;
  std::vector<std::uint8_t> start;
};

// Builds a board from bottles at level start. Throws std::invalid_argument
// when a bottle holds more layers than it has room for, a colour id is
// outside 0..kMaxColorId, a capacity is below 1, or the need-fill goal has no
// need-fill bottle.
Board MakeBoard(std::span<const BottleStart> bottles, Goal goal);

}  // namespace levels
