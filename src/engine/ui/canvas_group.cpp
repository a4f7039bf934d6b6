/*
 * Combines the enabled groups met on the walk from a node towards the root: alpha multiplies,
 * while one false is enough to settle interactable or raycast blocking.
 */
#include "engine/ui/canvas_group.h"

#include "engine/runtime/game_object.h"

namespace engine {
namespace {
// Visits the enabled groups from `node` upwards until one ignores its
// parents or `visit` returns false.
template <class Visit>
void ForEachGroup(const Transform& node, Visit visit) {
  for (const Transform* t = &node; t != nullptr; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // The ignoring group itself still counts; the walk ends after it, even if more groups sit on
      // the same object.
      if (!visit(*group) || group->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const Transform& node) {
  float alpha = 1;
  ForEachGroup(node, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Transform& node) {
  bool result = true;
  // The assignment is also the return value, so the first false ends the walk.
  ForEachGroup(node, [&](const CanvasGroup& g) { return result = g.interactable(); });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& node) {
  bool result = true;
  ForEachGroup(node, [&](const CanvasGroup& g) { return result = g.blocksRaycasts(); });
  return result;
}

}  // namespace engine
