#pragma once

#include <span>

#include "engine/runtime/math.h"

namespace engine {

// Space kept free inside a layout group's rect, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  [[nodiscard]] constexpr float horizontal() const { return left + right; }
  [[nodiscard]] constexpr float vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// 0, 0.5 or 1 along x (left to right) and y (top to bottom).
[[nodiscard]] float HorizontalFraction(TextAnchor anchor);
[[nodiscard]] float VerticalFraction(TextAnchor anchor);

// What one element asks for along one axis.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// One child of a group: its wishes on both axes and its size now (used
// where the group does not control the size).
struct LayoutItem {
  LayoutSizes width;
  LayoutSizes height;
  Vector2 size;
};

// Settings of a horizontal or vertical group.
struct LinearLayout {
  bool vertical = false;
  RectOffset padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  bool control_width = false;
  bool control_height = false;
  bool force_expand_width = true;
  bool force_expand_height = true;
  bool reverse = false;
};

// Settings of a grid filled row by row from the upper left.
struct GridLayout {
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  RectOffset padding;
  Vector2 cell_size{100, 100};
  Vector2 spacing{};
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraint_count = 2;
};

// A child's place in the group's rect: x from the left edge, y down from the
// top edge, and its size.
struct LayoutSlot {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const LayoutSlot&) const = default;
};

// Places children in a group of the given size: slot i for item i (the
// caller's buffer, one slot per child, so a frame's layout allocates nothing).
void SolveLayout(const LinearLayout& layout, Vector2 size, std::span<const LayoutItem> items,
                 std::span<LayoutSlot> slots);
void SolveLayout(const GridLayout& layout, Vector2 size, std::span<LayoutSlot> slots);

// What a group itself asks for, from its children (for nesting groups).
[[nodiscard]] LayoutItem MeasureLayout(const LinearLayout& layout, std::span<const LayoutItem> items);

}  // namespace engine
