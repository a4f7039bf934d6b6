#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"

namespace puzzle {

// Switches a bottle between the sorting layers and brings its picture
// forward while it is in front.
class LayerHandler : public engine::ComponentBase<LayerHandler> {
 public:
  static constexpr const char* kBottleLayer = "Bottle";
  static constexpr const char* kSelectionLayer = "Selection";
  static constexpr const char* kOrdersLayer = "Orders";
  static constexpr float kForegroundDepth = -0.4f;

  engine::ObjectRef<engine::SortingGroup> sortingGroup;
  engine::ObjectRef<engine::Transform> root;

  void SetLayer(const std::string& layer, bool foreground);
  [[nodiscard]] int SortingOrder() const;
  [[nodiscard]] std::string SortingLayerName() const;
  // This object's depth in the camera's own space.
  [[nodiscard]] float GetDepth(const engine::Camera& camera) const;
};

}  // namespace puzzle
