/*
 * Places children as a row of equal pages and slides the row by moving its start to the left. The
 * setters store a value and call SetLayout; Solve and Measure only read that state.
 */
#include "ui/helpers/carousel_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace ui::helpers {

void CarouselLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  SetLayout();
}

void CarouselLayoutGroup::SetScrollPosition(float position) {
  scrollPosition_ = std::clamp(position, 0.0f, 1.0f);
  SetLayout();
}

void CarouselLayoutGroup::Solve(engine::Vector2 size, std::span<const engine::LayoutItem> items,
                                std::span<engine::LayoutSlot> slots) const {
  const engine::RectOffset& p = padding();
  const float width = size.x - p.horizontal();
  const float height = size.y - p.vertical();
  const float step = width + spacing_;
  const float count = static_cast<float>(items.size());
  // With pages 100 wide, spacing 10, three items and position 0.5, the start lies 110 left of the
  // padding, which puts the second page in view.
  const float start = p.left - step * (count - 1) * std::clamp(scrollPosition_, 0.0f, 1.0f);
  for (std::size_t i = 0; i < slots.size(); ++i)
    slots[i] = {start + step * static_cast<float>(i), p.top, width, height};
}

// Asks for one page, the group's own padded rect, whatever the items want and however many there
// are.
engine::LayoutItem CarouselLayoutGroup::Measure(std::span<const engine::LayoutItem> items) const {
  if (items.empty()) return {};
  const auto* own = dynamic_cast<const engine::RectTransform*>(&transform());
  const engine::Rect area = own != nullptr ? own->rect() : engine::Rect{};
  const float width = area.width - padding().horizontal();
  const float height = area.height - padding().vertical();
  return {{width, width, 0}, {height, height, 0}, {width, height}};
}

}  // namespace ui::helpers
