#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "puzzle/model/blocker_chain.h"
#include "puzzle/model/bottle_color_model.h"

namespace puzzle {

// One bottle on the board: its stack of layers (index 0 at the bottom), the
// chains that forbid pouring into or out of it, selection and completion.
// Plain data and logic: every change raises its events synchronously.
class BottleModel {
 public:
  // `colors` are the start colour ids, bottom first; the count is not
  // compared with the capacity.
  BottleModel(std::int32_t bottleIndex, std::int32_t capacity, engine::Vector3 position, std::int32_t viewId,
              std::span<const std::int32_t> colors);
  BottleModel(const BottleModel&) = delete;
  BottleModel& operator=(const BottleModel&) = delete;

  [[nodiscard]] std::int32_t BottleIndex() const { return bottleIndex_; }
  [[nodiscard]] std::int32_t Capacity() const { return capacity_; }
  [[nodiscard]] engine::Vector3 Position() const { return position_; }
  [[nodiscard]] std::int32_t ViewId() const { return viewId_; }
  // The live list of layers.
  [[nodiscard]] std::vector<BottleColorModel>& Colors() { return colors_; }
  [[nodiscard]] const std::vector<BottleColorModel>& Colors() const { return colors_; }
  [[nodiscard]] BlockerChain& BlockerForPush() { return blockerForPush_; }
  [[nodiscard]] BlockerChain& BlockerForPop() { return blockerForPop_; }
  [[nodiscard]] const BlockerChain& BlockerForPush() const { return blockerForPush_; }
  [[nodiscard]] const BlockerChain& BlockerForPop() const { return blockerForPop_; }
  [[nodiscard]] bool IsCompleted() const { return isCompleted_; }
  [[nodiscard]] bool IsSelected() const { return isSelected_; }

  [[nodiscard]] std::int32_t Amount() const { return static_cast<std::int32_t>(colors_.size()); }
  [[nodiscard]] bool IsEmpty() const { return colors_.empty(); }
  [[nodiscard]] bool IsFull() const { return Amount() >= capacity_; }
  [[nodiscard]] std::int32_t EmptyCapacity() const { return capacity_ - Amount(); }
  [[nodiscard]] float FillAmount() const { return static_cast<float>(Amount()) / static_cast<float>(capacity_); }
  // The bottle must not be empty.
  [[nodiscard]] std::int32_t TopColorId() const { return colors_.back().ColorId; }
  [[nodiscard]] bool IsAvailableForPush() const { return !IsFull() && !blockerForPush_; }
  [[nodiscard]] bool IsAvailableForPop() const { return !IsEmpty() && !blockerForPop_; }

  // The pour into `destination`. Refused (false, both outputs 0, no event)
  // when a chain or a pour rule forbids it. Events come in the order popped,
  // revealed, pushed, moved (on this bottle), completed (on the destination).
  bool TryMoveColorsTo(BottleModel& destination, std::int32_t& movedColorsCount, std::int32_t& colorId);
  // Top colour id (-1 when empty) and, in `count`, the length of the visible
  // run of that colour on top (0 when the top layer is hidden).
  std::int32_t Peek(std::int32_t& count) const;
  // Removes `count` layers (the caller checks there are that many) and
  // returns them bottom first; reveals a hidden layer that comes to the top.
  ColorArray Pop(std::int32_t count, bool animate);
  // Appends the layers, writing their new positions into the array itself.
  // Capacity is not checked.
  void Push(const ColorArray& addedColors, bool animate);
  void Select();
  void Deselect();
  // Replaces every layer as given (indices and hidden flags are the caller's).
  void SetColors(std::span<const BottleColorModel> newColors);
  // Every layer visible and of `colorId` (true for an empty bottle).
  [[nodiscard]] bool IsAllColors(std::int32_t colorId) const;
  // IsAllColors of the bottom colour; does not test fullness. An empty
  // bottle fails.
  [[nodiscard]] bool IsFullAndAllSingleColor() const;
  [[nodiscard]] std::string ToString() const;

  // Set by the orders mechanic once a slot has claimed this completed bottle.
  bool AwaitFlyToOrder = false;

  engine::Event<BottleModel&> OnSelected;
  engine::Event<BottleModel&> OnDeselected;
  engine::Event<BottleModel&, ColorArray, bool> OnColorPushed;
  engine::Event<BottleModel&, ColorArray, bool> OnColorPopped;
  engine::Event<BottleModel&, BottleModel&, ColorArray> OnColorMoved;
  engine::Event<BottleModel&> OnFullColorCompleted;
  // The revealed layers, top first.
  engine::Event<BottleModel&, const std::vector<BottleColorModel>&> OnHiddenColorRevealed;
  engine::Event<BottleModel&> Refreshed;

 private:
  void RevealTop();

  std::int32_t bottleIndex_;
  std::int32_t capacity_;
  engine::Vector3 position_;
  std::int32_t viewId_;
  std::vector<BottleColorModel> colors_;
  BlockerChain blockerForPush_;
  BlockerChain blockerForPop_;
  bool isCompleted_ = false;
  bool isSelected_ = false;
};

}  // namespace puzzle
