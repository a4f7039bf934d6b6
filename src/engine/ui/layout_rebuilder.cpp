/*
 * Walks a tree of rects to run its layout groups, and gathers what a single rect asks of the group
 * above it. The walk goes from the outside in, because a group may resize its children and an
 * inner group has to solve within its final size.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/runtime/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Each field is compared alone: {10, 50, 0} and {20, 30, 1} give {20, 50, 1}.
LayoutSizes Max(LayoutSizes a, LayoutSizes b) {
  return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  // An inactive object ends the walk here, so nothing below it is placed either.
  if (!root.gameObject().activeSelf()) return;
  root.gameObject().ForEachComponent<LayoutGroup>([](LayoutGroup& group) {
    // Only this group is skipped when disabled; the children are still visited.
    if (group.enabled()) group.SetLayout();
  });
  for (Transform* child : root.children())
    if (auto* rt = ComponentCast<RectTransform>(child)) ForceRebuildLayoutImmediate(*rt);
}

LayoutItem LayoutRebuilder::Measure(const RectTransform& rect) {
  LayoutItem item;
  const Rect r = rect.rect();
  // The current size goes along for groups that do not control their children's size.
  item.size = {r.width, r.height};
  rect.gameObject().ForEachComponent<const Component>([&](const Component& component) {
    const auto* content = ComponentCast<const ILayoutElement>(&component);
    if (content == nullptr || !component.enabled()) return;
    item.width = Max(item.width, content->LayoutWidth());
    item.height = Max(item.height, content->LayoutHeight());
  });
  // Comes after the loop so that it works on the combined wishes.
  if (const auto* element = rect.GetComponent<LayoutElement>(); element && element->enabled())
    item = element->Override(item);
  return item;
}

}  // namespace engine
