/*
 * Measures and places the children of a layout group. Both paths start at MeasureChildren, which
 * refills children_ and items_ index for index. MeasureSelf then hands the items to the subclass's
 * Measure for the group's own sizes, while SetLayout hands them to Solve and writes the slots into
 * the child rects.
 */
#include "engine/ui/layout_group.h"

#include <cmath>

#include "engine/runtime/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutGroup::MeasureChildren() const {
  children_.clear();
  for (Transform* child : transform().children()) {
    auto* rt = ComponentCast<RectTransform>(child);
    // Only the child's own active flag counts, so a group under an inactive parent still measures
    // its children.
    if (rt == nullptr || !rt->gameObject().activeSelf()) continue;
    // A disabled LayoutElement cannot take its object out of the layout.
    if (const auto* element = rt->GetComponent<LayoutElement>();
        element && element->enabled() && element->ignoreLayout())
      continue;
    children_.push_back(rt);
  }
  items_.clear();
  for (const RectTransform* child : children_) items_.push_back(LayoutRebuilder::Measure(*child));
}

LayoutItem LayoutGroup::MeasureSelf() const {
  MeasureChildren();
  return Measure(items_);
}

void LayoutGroup::SetLayout() {
  auto* own = ComponentCast<RectTransform>(&transform());
  if (own == nullptr) return;
  MeasureChildren();
  const Rect area = own->rect();
  slots_.resize(children_.size());
  Solve({area.width, area.height}, items_, slots_);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    RectTransform& child = *children_[i];
    const LayoutSlot& slot = slots_[i];
    // Anchored at the group's upper left, as the slots are measured.
    AnchoredRect placed = child.layout();
    placed.anchor_min = placed.anchor_max = {0, 1};
    placed.size_delta = {slot.width, slot.height};
    // Slots run downwards from the top while anchored positions run upwards, hence the minus. A
    // 100 by 40 slot at (10, 20) with a centred pivot gives (60, -40).
    placed.anchored_position = {slot.x + placed.pivot.x * slot.width, -(slot.y + (1 - placed.pivot.y) * slot.height)};
    const AnchoredRect& current = child.layout();
    // Once the children are settled, laying out again writes nothing.
    if (current.anchor_min != placed.anchor_min || current.anchor_max != placed.anchor_max ||
        current.size_delta != placed.size_delta || current.anchored_position != placed.anchored_position)
      child.set_layout(placed);
  }
}

LayoutSizes LayoutGroup::LayoutWidth() const { return MeasureSelf().width; }
LayoutSizes LayoutGroup::LayoutHeight() const { return MeasureSelf().height; }

LinearLayout HorizontalOrVerticalLayoutGroup::Settings() const {
  LinearLayout s = settings_;
  s.padding = padding();
  s.child_alignment = childAlignment();
  return s;
}

void HorizontalOrVerticalLayoutGroup::Solve(Vector2 size, std::span<const LayoutItem> items,
                                            std::span<LayoutSlot> slots) const {
  SolveLayout(Settings(), size, items, slots);
}

LayoutItem HorizontalOrVerticalLayoutGroup::Measure(std::span<const LayoutItem> items) const {
  return MeasureLayout(Settings(), items);
}

GridLayout GridLayoutGroup::Settings() const {
  GridLayout g = grid_;
  g.padding = padding();
  g.child_alignment = childAlignment();
  return g;
}

// Cells take their size from the grid's settings, so the items' own sizes go unused.
void GridLayoutGroup::Solve(Vector2 size, std::span<const LayoutItem>, std::span<LayoutSlot> slots) const {
  SolveLayout(Settings(), size, slots);
}

LayoutItem GridLayoutGroup::Measure(std::span<const LayoutItem> items) const {
  const int n = static_cast<int>(items.size());
  // Without a fixed count the grid is kept near square: 7 items give 3 columns and 3 rows. With 2
  // fixed rows they give 4 columns.
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  if (grid_.constraint == Constraint::FixedColumnCount) columns = grid_.constraint_count;
  if (grid_.constraint == Constraint::FixedRowCount)
    columns = (n + grid_.constraint_count - 1) / grid_.constraint_count;
  // At least one column, since the row count divides by it, and no more columns than items.
  columns = std::max(1, std::min(columns, std::max(n, 1)));
  const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  // Gaps lie only between cells: 3 cells of 50 with a gap of 10 span 170. A count of 0 gives 0,
  // not a negative gap.
  const auto span = [](int count, float cell, float gap) {
    return count <= 0 ? 0.0f : count * cell + (count - 1) * gap;
  };
  const float width = padding().horizontal() + span(columns, grid_.cell_size.x, grid_.spacing.x);
  const float height = padding().vertical() + span(rows, grid_.cell_size.y, grid_.spacing.y);
  return LayoutItem{{width, width, 0}, {height, height, 0}, {width, height}};
}

}  // namespace engine
