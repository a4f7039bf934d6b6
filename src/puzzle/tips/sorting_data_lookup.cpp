#include "puzzle/tips/sorting_data_lookup.h"

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"

namespace puzzle {

bool TryCreateSortingData(engine::GameObject& object, const engine::Camera& camera, level::SortingData& data) {
  data = level::SortingData{};
  if (const auto* group = object.GetComponentInParent<engine::SortingGroup>()) {
    data = level::SortingData{&object, group->sortingLayerName(), group->sortingOrder(),
                              camera.WorldToCameraPoint(object.transform().position()).z};
    return true;
  }
  if (const auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
    data = level::SortingData{&object, canvas->sortingLayerName(), canvas->sortingOrder(), canvas->planeDistance()};
    return true;
  }
  return false;
}

}  // namespace puzzle
