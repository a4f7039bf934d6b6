/*
 * Holds one bottle's stack of layers and carries out pours between two bottles. A pour checks both
 * chains and both rules before it touches anything, measures the top run with Peek, then moves the
 * layers through Pop and Push. Each event is raised after its own change, so listeners see the new
 * state of that step.
 */
#include "puzzle/model/bottle_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "puzzle/model/move_color_bottles_rules.h"

namespace puzzle {

BottleModel::BottleModel(std::int32_t bottleIndex, std::int32_t capacity, engine::Vector3 position, std::int32_t viewId,
                         std::span<const std::int32_t> colors)
    : bottleIndex_(bottleIndex), capacity_(capacity), position_(position), viewId_(viewId) {
  colors_.reserve(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const auto position_in_bottle = static_cast<std::int32_t>(i);
    // The id records where the layer began and does not change when it moves: the second layer of
    // bottle 3 with capacity 4 gets {3, 1, 4, 0}.
    colors_.push_back(BottleColorModel{
        ColorGuid{static_cast<std::uint32_t>(bottleIndex), static_cast<std::uint32_t>(position_in_bottle),
                  static_cast<std::uint32_t>(capacity), 0},
        colors[i], false, position_in_bottle});
  }
}

bool BottleModel::TryMoveColorsTo(BottleModel& destination, std::int32_t& movedColorsCount, std::int32_t& colorId) {
  movedColorsCount = 0;
  colorId = 0;
  if (!IsAvailableForPop() || !destination.IsAvailableForPush()) return false;
  if (!MoveColorBottlesEnoughSpaceRule::IsValid(*this, destination) ||
      !MoveColorBottlesEqualsTopColorRule::IsValid(*this, destination))
    return false;

  std::int32_t run = 0;
  const std::int32_t top = Peek(run);
  engine::Log::Info(fmt::format("Peak Id: [{0}] Count: [{1}]", top, run));
  // With a run of 3 and room for 2, two layers move and one stays behind.
  const std::int32_t amount = std::min(run, destination.EmptyCapacity());

  ColorArray moved = Pop(amount, false);
  destination.Push(moved, false);
  OnColorMoved.Raise(*this, destination, moved);
  movedColorsCount = amount;
  colorId = top;

  // A hidden layer fails IsAllColors, so a full bottle completes only when all its layers are
  // visible and alike.
  if (destination.IsFull() && !destination.colors_.empty() &&
      destination.IsAllColors(destination.colors_.front().ColorId)) {
    destination.isCompleted_ = true;
    destination.OnFullColorCompleted.Raise(destination);
  }
  return true;
}

std::int32_t BottleModel::Peek(std::int32_t& count) const {
  count = 0;
  if (colors_.empty()) return -1;
  const std::int32_t top = colors_.back().ColorId;
  for (auto it = colors_.rbegin(); it != colors_.rend(); ++it) {
    if (it->IsHidden || it->ColorId != top) break;
    ++count;
  }
  return top;
}

ColorArray BottleModel::Pop(std::int32_t count, bool animate) {
  auto popped = std::make_shared<std::vector<BottleColorModel>>(static_cast<std::size_t>(count));
  // Filled from the back to keep the bottom-first order: taking 2 from A, B, C gives B, C.
  for (std::int32_t i = count - 1; i >= 0; --i) {
    (*popped)[static_cast<std::size_t>(i)] = colors_.back();
    colors_.pop_back();
  }
  OnColorPopped.Raise(*this, popped, animate);
  if (!colors_.empty() && colors_.back().IsHidden) RevealTop();
  return popped;
}

void BottleModel::RevealTop() {
  std::vector<BottleColorModel> revealed;
  const std::int32_t color = colors_.back().ColorId;
  // Reveals the whole top run of one colour, not just one layer: with 2, 1, 1 all hidden, both 1s
  // show and the 2 stays hidden.
  for (auto it = colors_.rbegin(); it != colors_.rend() && it->ColorId == color; ++it) {
    it->IsHidden = false;
    revealed.push_back(*it);
  }
  OnHiddenColorRevealed.Raise(*this, revealed);
}

void BottleModel::Push(const ColorArray& addedColors, bool animate) {
  for (auto& color : *addedColors) {
    // Amount() grows with each push, so layers added to a bottle of two get 2, then 3. The array
    // is shared, so whoever kept it from OnColorPopped sees these new positions as well.
    color.Index = Amount();
    colors_.push_back(color);
  }
  OnColorPushed.Raise(*this, addedColors, animate);
}

void BottleModel::Select() {
  if (!IsAvailableForPop()) return;
  isSelected_ = true;
  OnSelected.Raise(*this);
}

void BottleModel::Deselect() {
  if (!IsAvailableForPop()) return;
  isSelected_ = false;
  OnDeselected.Raise(*this);
}

// The span must not view this bottle's own list, because assign may not read from the vector it is
// replacing.
void BottleModel::SetColors(std::span<const BottleColorModel> newColors) {
  colors_.assign(newColors.begin(), newColors.end());
  Refreshed.Raise(*this);
}

bool BottleModel::IsAllColors(std::int32_t colorId) const {
  return std::all_of(colors_.begin(), colors_.end(),
                     [colorId](const BottleColorModel& c) { return !c.IsHidden && c.ColorId == colorId; });
}

// The empty test must come first, as front() is undefined on an empty vector.
bool BottleModel::IsFullAndAllSingleColor() const { return !colors_.empty() && IsAllColors(colors_.front().ColorId); }

std::string BottleModel::ToString() const {
  return fmt::format("BottleModel\ncapacity: {0}\nposition: ({1}, {2}, {3})\nviewId: {4}\ncolors: {5}", capacity_,
                     position_.x, position_.y, position_.z, viewId_, colors_.size());
}

}  // namespace puzzle
