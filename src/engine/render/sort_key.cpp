/*
 * Builds the key that places a draw command in the frame, walking up the transforms to find the
 * sorting group that governs it.
 */
#include "engine/render/sort_key.h"

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layer.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"

namespace engine {

// With groups inside groups, the outermost one decides.
const SortingGroup* OutermostSortingGroup(const Transform& node) {
  // The walk continues to the root and overwrites earlier finds, so the last match is the
  // outermost; disabled groups are passed over.
  const SortingGroup* found = nullptr;
  for (const Transform* t = &node; t != nullptr; t = t->parent())
    if (const auto* group = t->gameObject().GetComponent<SortingGroup>(); group && group->isActiveAndEnabled())
      found = group;
  return found;
}

SortKey DrawingKey(const Transform& node, const SortingLevel& own, const Camera* camera, int pass) {
  return DrawingKey(OutermostSortingGroup(node), own, camera, pass);
}

SortKey DrawingKey(const SortingGroup* group, const SortingLevel& own, const Camera* camera, int pass) {
  // The own level goes in `outer`, where it competes directly with whole groups: in one layer,
  // order 4 draws before a group of order 5, whatever its members' orders.
  if (group == nullptr) return {pass, own, {}};
  const SortingLevel outer{SortingLayer::GetLayerValueFromName(group->sortingLayerName()), group->sortingOrder(),
                           camera ? camera->WorldToCameraPoint(group->transform().position()).z : 0.0f};
  return {pass, outer, own};
}

}  // namespace engine
