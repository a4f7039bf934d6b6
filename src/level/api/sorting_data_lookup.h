#pragma once

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "level/api/sorting_data.h"

namespace level {

// From the nearest sorting group on the object or above it: its layer and
// order, and the object's depth in the camera's frame. False and an empty
// record when there is none.
inline bool TryCollectSortingGroup(engine::GameObject& object, const engine::Camera& camera, SortingData& data) {
  data = SortingData{};
  const auto* group = object.GetComponentInParent<engine::SortingGroup>();
  if (group == nullptr) return false;
  data = SortingData{&object, group->sortingLayerName(), group->sortingOrder(),
                     camera.WorldToCameraPoint(object.transform().position()).z};
  return true;
}

// From the nearest canvas on the object or above it.
inline bool TryCollectCanvas(engine::GameObject& object, SortingData& data) {
  data = SortingData{};
  const auto* canvas = object.GetComponentInParent<engine::Canvas>();
  if (canvas == nullptr) return false;
  data = SortingData{&object, canvas->sortingLayerName(), canvas->sortingOrder(), canvas->planeDistance()};
  return true;
}

// The sorting an overlay needs to stand over `object`: a sorting group
// first, else a canvas; false and an empty record when there is neither.
inline bool TryCreateSortingData(engine::GameObject& object, const engine::Camera& camera, SortingData& data) {
  return TryCollectSortingGroup(object, camera, data) || TryCollectCanvas(object, data);
}

}  // namespace level
