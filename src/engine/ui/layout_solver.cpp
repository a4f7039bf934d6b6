/*
 * Computes where the children of a linear or grid group go and what a linear group asks for, as
 * plain arithmetic on the values passed in. A linear layout is solved one axis at a time: AxisOf
 * picks the settings of that axis, Effective adjusts each child's wishes, and SolveAxis writes one
 * half of every slot. Measuring and solving share Effective and MeasureAxis, so a group asks for
 * the same totals it later divides up. The grid takes only the number of slots and its cell size,
 * and borrows StartOffset for the alignment.
 */
#include "engine/ui/layout_solver.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Fraction(int step) { return static_cast<float>(step) * 0.5f; }

// The item's sizes on an axis as the group sees them: an uncontrolled size
// is fixed at the current size; forced expansion makes it flexible.
LayoutSizes Effective(const LayoutItem& item, bool vertical_axis, bool control, bool force_expand) {
  LayoutSizes s = vertical_axis ? item.height : item.width;
  // With min and preferred both at the current size, the shrinking between them cannot touch this
  // child.
  if (!control) {
    const float current = vertical_axis ? item.size.y : item.size.x;
    s = {current, current, 0};
  }
  // Keeps preferred from falling below min, which the blend in SolveAxis relies on: min 50 with
  // preferred 0 becomes 50 and 50.
  s.preferred = std::max(s.min, s.preferred);
  // Raises a weight of 0 to 1 but leaves a larger one, such as 3, as it is.
  if (force_expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// The settings of one axis, so that the same code serves both x and y.
struct Axis {
  bool vertical;  // the axis measured (y grows downwards in slots)
  float padding_start;
  float padding_total;
  float alignment;
  bool control;
  bool force_expand;
};

Axis AxisOf(const LinearLayout& layout, bool vertical) {
  if (vertical)
    return {true,
            layout.padding.top,
            layout.padding.vertical(),
            VerticalFraction(layout.child_alignment),
            layout.control_height,
            layout.force_expand_height};
  return {false,
          layout.padding.left,
          layout.padding.horizontal(),
          HorizontalFraction(layout.child_alignment),
          layout.control_width,
          layout.force_expand_width};
}

// Start of content that needs `required` units (padding excluded).
float StartOffset(const Axis& axis, float available, float required) {
  // With 200 available, 100 required, padding of 10 on both sides and alignment 0.5, the surplus
  // is 80 and the content starts at 10 + 40 = 50. A negative surplus is kept, so centred content
  // that is too large sticks out on both sides.
  const float surplus = available - (required + axis.padding_total);
  return axis.padding_start + surplus * axis.alignment;
}

LayoutSizes MeasureAxis(const LinearLayout& layout, const Axis& axis, std::span<const LayoutItem> items) {
  // Along the group's direction the wishes add up; across it the largest one counts. Children
  // preferring 50 and 30 with spacing 10 and total padding 20 give 110 along and 70 across.
  const bool along = axis.vertical == layout.vertical;
  LayoutSizes total;
  for (const auto& item : items) {
    const LayoutSizes s = Effective(item, axis.vertical, axis.control, axis.force_expand);
    if (along) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  // The check for empty also protects size() - 1, which is unsigned and would wrap around.
  // Flexible gets no gaps, being a weight and not a length.
  if (along && !items.empty()) {
    const float gaps = layout.spacing * static_cast<float>(items.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  // Added even with no children, so an empty group still asks for its padding.
  total.min += axis.padding_total;
  total.preferred += axis.padding_total;
  return total;
}

// Touches only the fields of one axis, so the x and y passes can fill the same slot in turn.
void SetSlot(LayoutSlot& slot, bool vertical, float position, float size) {
  if (vertical) {
    slot.y = position;
    slot.height = size;
  } else {
    slot.x = position;
    slot.width = size;
  }
}

void SolveAxis(const LinearLayout& layout, const Axis& axis, float available, std::span<const LayoutItem> items,
               std::span<LayoutSlot> slots) {
  const std::size_t n = items.size();
  // Item and slot are mirrored together, so slot i still belongs to item i and only the order of
  // placing turns around: with three items the first step uses item 2 and slot 2.
  auto item_at = [&](std::size_t i) -> const LayoutItem& { return items[layout.reverse ? n - 1 - i : i]; };
  auto slot_at = [&](std::size_t i) -> LayoutSlot& { return slots[layout.reverse ? n - 1 - i : i]; };

  // Across the group's direction each child is placed on its own, without spacing or sharing.
  if (axis.vertical != layout.vertical) {
    const float inner = available - axis.padding_total;
    for (std::size_t i = 0; i < n; ++i) {
      const LayoutSizes s = Effective(item_at(i), axis.vertical, axis.control, axis.force_expand);
      const float space = std::clamp(inner, s.min, s.flexible > 0 ? available : s.preferred);
      const float start = StartOffset(axis, available, space);
      if (axis.control) {
        SetSlot(slot_at(i), axis.vertical, start, space);
      } else {
        // Preferred is the current size here. A child of 40 given a space of 100 at alignment 0.5
        // is moved in by 30.
        const float own = s.preferred;
        SetSlot(slot_at(i), axis.vertical, start + (space - own) * axis.alignment, own);
      }
    }
    return;
  }

  const LayoutSizes total = MeasureAxis(layout, axis, items);
  float position = axis.padding_start;
  float flex_share = 0;
  // How far the children can grow from min to preferred. With totals of 100 and 200 and 150
  // available it is 0.5, so a child with 40 and 80 gets 60. Equal totals are taken out first to
  // avoid dividing by zero.
  const float min_to_preferred =
      total.min == total.preferred ? 1.0f : Clamp01((available - total.min) / (total.preferred - total.min));
  const float surplus = available - total.preferred;
  if (surplus > 0) {
    // Without flexible children the whole block is aligned; otherwise the surplus is split by
    // weight, 60 over weights 1 and 2 giving 20 and 40. StartOffset counts the padding itself, so
    // it is taken off the total.
    if (total.flexible == 0)
      position = StartOffset(axis, available, total.preferred - axis.padding_total);
    else
      flex_share = surplus / total.flexible;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const LayoutSizes s = Effective(item_at(i), axis.vertical, axis.control, axis.force_expand);
    const float size = Lerp(s.min, s.preferred, min_to_preferred) + s.flexible * flex_share;
    if (axis.control) {
      SetSlot(slot_at(i), axis.vertical, position, size);
    } else {
      // An uncontrolled child keeps its size and sits in its cell by alignment.
      const float own = s.preferred;
      SetSlot(slot_at(i), axis.vertical, position + (size - own) * axis.alignment, own);
    }
    // Advances by the cell's size, even where an uncontrolled child is smaller than its cell.
    position += size + layout.spacing;
  }
}

}  // namespace

// Both fractions rely on TextAnchor listing three columns per row: LowerCenter is 7, so 7 % 3 = 1
// gives 0.5 and 7 / 3 = 2 gives 1.
float HorizontalFraction(TextAnchor anchor) { return Fraction(static_cast<int>(anchor) % 3); }
float VerticalFraction(TextAnchor anchor) { return Fraction(static_cast<int>(anchor) / 3); }

void SolveLayout(const LinearLayout& layout, Vector2 size, std::span<const LayoutItem> items,
                 std::span<LayoutSlot> slots) {
  SolveAxis(layout, AxisOf(layout, false), size.x, items, slots);
  SolveAxis(layout, AxisOf(layout, true), size.y, items, slots);
}

LayoutItem MeasureLayout(const LinearLayout& layout, std::span<const LayoutItem> items) {
  LayoutItem result;
  result.width = MeasureAxis(layout, AxisOf(layout, false), items);
  result.height = MeasureAxis(layout, AxisOf(layout, true), items);
  result.size = {result.width.preferred, result.height.preferred};
  return result;
}

void SolveLayout(const GridLayout& layout, Vector2 size, std::span<LayoutSlot> slots) {
  const std::size_t count = slots.size();
  // Also keeps the clamp below valid, whose upper bound is the number of children.
  if (count == 0) return;
  const auto fits = [](float available, float cell, float spacing) {
    // One extra spacing is added because n cells have only n - 1 gaps: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small constant keeps rounding from losing a cell
    // that just fits.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
  };
  const int n = static_cast<int>(count);
  const int wanted = std::max(1, layout.constraint_count);
  int columns = fits(size.x - layout.padding.horizontal(), layout.cell_size.x, layout.spacing.x);
  if (layout.constraint == GridLayout::Constraint::FixedColumnCount) columns = wanted;
  // Rounds up, so the row count is a limit and may not be reached: 5 children in 4 rows need 2
  // columns, which fill only 3 rows.
  if (layout.constraint == GridLayout::Constraint::FixedRowCount) columns = (n + wanted - 1) / wanted;
  // No more columns than children, so that alignment uses the width really filled.
  columns = std::clamp(columns, 1, n);
  const int rows = (n + columns - 1) / columns;

  const Vector2 required{columns * layout.cell_size.x + (columns - 1) * layout.spacing.x,
                         rows * layout.cell_size.y + (rows - 1) * layout.spacing.y};
  const Axis x_axis{
      false, layout.padding.left, layout.padding.horizontal(), HorizontalFraction(layout.child_alignment), true, false};
  const Axis y_axis{true, layout.padding.top, layout.padding.vertical(), VerticalFraction(layout.child_alignment), true,
                    false};
  const float start_x = StartOffset(x_axis, size.x, required.x);
  const float start_y = StartOffset(y_axis, size.y, required.y);
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1. A short last row starts at the same x as
    // the others.
    const int column = i % columns;
    const int row = i / columns;
    slots[static_cast<std::size_t>(i)] = {start_x + column * (layout.cell_size.x + layout.spacing.x),
                                          start_y + row * (layout.cell_size.y + layout.spacing.y), layout.cell_size.x,
                                          layout.cell_size.y};
  }
}

}  // namespace engine
