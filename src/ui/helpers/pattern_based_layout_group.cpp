/*
 * Lays children out in rows of fixed-size cells, aligning each row on its own. Active merges the
 * default settings with the pattern for the current child count; Measure and Solve both start from
 * it, so the size asked for and the slots handed out follow the same columns, cells and gaps.
 */
#include "ui/helpers/pattern_based_layout_group.h"

#include <algorithm>
#include <cmath>

namespace ui::helpers {
namespace {

// Three cells of 100 with gaps of 10 span 320; the count check keeps zero cells from yielding a
// negative gap.
float Span(int count, float cell, float gap) { return count <= 0 ? 0.0f : cell * count + gap * (count - 1); }

// Rounds up, so 7 children in 3 columns need 3 rows; columns must be at least 1, which Active
// ensures.
int Rows(std::size_t children, int columns) {
  return static_cast<int>(std::ceil(static_cast<double>(children) / columns));
}

}  // namespace

PatternBasedLayoutGroup::ActiveValues PatternBasedLayoutGroup::Active(std::size_t childCount) const {
  // Fewer than one column is one, as for a pattern.
  ActiveValues active{std::max(DefaultColumns, 1), CellSize, Spacing, padding(), curvedLayout, curveIntensity};
  // The first match wins if several patterns name the same count. The sign test comes before the
  // cast, which would turn a negative count into a huge one.
  const auto pattern = std::find_if(CustomPatterns.begin(), CustomPatterns.end(), [&](const CustomLayoutPattern& p) {
    return p.ChildCount >= 0 && static_cast<std::size_t>(p.ChildCount) == childCount;
  });
  if (pattern == CustomPatterns.end()) return active;
  // Columns has no override flag: a matching pattern replaces the default even when left at 0,
  // which becomes 1.
  active.columns = std::max(pattern->Columns, 1);
  if (pattern->OverrideCellSize) active.cellSize = pattern->CustomCellSize;
  if (pattern->OverrideSpacing) active.spacing = pattern->CustomSpacing;
  if (pattern->OverridePadding) {
    // Whole units, halves to the even neighbour.
    const auto whole = [](float v) { return std::nearbyint(v); };
    active.padding = {whole(pattern->CustomPadding.x), whole(pattern->CustomPadding.y), whole(pattern->CustomPadding.z),
                      whole(pattern->CustomPadding.w)};
  }
  if (pattern->OverrideCurvedLayout) {
    active.curvedLayout = pattern->CustomCurvedLayout;
    active.curveIntensity = pattern->CustomCurveIntensity;
  }
  return active;
}

engine::LayoutItem PatternBasedLayoutGroup::Measure(std::span<const engine::LayoutItem> items) const {
  if (items.empty()) return {};
  const ActiveValues a = Active(items.size());
  const int columns = std::min(a.columns, static_cast<int>(items.size()));
  const int rows = Rows(items.size(), a.columns);
  const float width = Span(columns, a.cellSize.x, a.spacing.x) + a.padding.horizontal();
  const float height = Span(rows, a.cellSize.y, a.spacing.y) + a.padding.vertical();
  return {{width, width, -1}, {height, height, -1}, {width, height}};
}

void PatternBasedLayoutGroup::Solve(engine::Vector2 size, std::span<const engine::LayoutItem> items,
                                    std::span<engine::LayoutSlot> slots) const {
  if (items.empty()) return;
  const ActiveValues a = Active(items.size());
  const engine::RectOffset& p = a.padding;
  const auto alignment = childAlignment();
  // The vertical factor is the alignment's row (0, 0.5, 1), like the
  // horizontal one is its column.
  const float xFraction = engine::HorizontalFraction(alignment);
  const float yFraction = engine::VerticalFraction(alignment);
  const int rows = Rows(items.size(), a.columns);
  const float top = p.top + (size.y - Span(rows, a.cellSize.y, a.spacing.y) - p.vertical()) * yFraction;
  std::size_t placed = 0;
  for (int row = 0; row < rows; ++row) {
    const int columns = std::min(a.columns, static_cast<int>(items.size() - placed));
    // In a width of 400 without padding, centred cells of 100 with gaps of 10 start at 40 in a row
    // of three and at 150 in a row of one.
    const float left = p.left + (size.x - Span(columns, a.cellSize.x, a.spacing.x) - p.horizontal()) * xFraction;
    const float y = top + (a.cellSize.y + a.spacing.y) * static_cast<float>(row);
    for (int column = 0; column < columns; ++column) {
      float shift = 0;
      if (a.curvedLayout && columns != 1) {
        // Maps the columns to -1..1, so in a row of three with intensity 50 the shifts are 0, -50
        // and 0: the middle rises and the ends stay. A single column would divide by zero.
        const float t = static_cast<float>(column) / static_cast<float>(columns - 1) * 2 - 1;
        shift = (t * t - 1) * a.curveIntensity;
      }
      slots[placed++] = {left + (a.cellSize.x + a.spacing.x) * static_cast<float>(column), y + shift, a.cellSize.x,
                         a.cellSize.y};
    }
  }
}

}  // namespace ui::helpers
