#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"

namespace level {

// Where an overlay must draw to stand over a scene object.
struct SortingData {
  engine::GameObject* Target = nullptr;
  std::string SortingLayerName;
  int SortingOrder = 0;
  float PlaneDistance = 0;

  // From the nearest sorting group above the object (the plane distance is
  // the object's depth in the camera's frame), else from the nearest canvas
  // above it; false and an empty record when there is neither.
  static bool TryCreate(engine::GameObject& object, const engine::Camera& camera, SortingData& data) {
    data = SortingData{};
    if (const auto* group = object.GetComponentInParent<engine::SortingGroup>()) {
      data = SortingData{&object, group->sortingLayerName(), group->sortingOrder(),
                         camera.WorldToCameraPoint(object.transform().position()).z};
      return true;
    }
    if (const auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
      data = SortingData{&object, canvas->sortingLayerName(), canvas->sortingOrder(), canvas->planeDistance()};
      return true;
    }
    return false;
  }

  [[nodiscard]] SortingData AddPlaneDistance(float distance) const {
    SortingData copy = *this;
    copy.PlaneDistance += distance;
    return copy;
  }
  [[nodiscard]] SortingData AddSortingOrder(int order) const {
    SortingData copy = *this;
    copy.SortingOrder += order;
    return copy;
  }
};

}  // namespace level
