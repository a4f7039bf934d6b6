#pragma once

#include "engine/ui/base_raycaster.h"

namespace engine {

class Canvas;

// Hits the raycast-target graphics of the canvas on its object whose rect
// holds the pointer, unless a canvas group above them blocks raycasts.
class GraphicRaycaster : public ComponentBase<GraphicRaycaster, BaseRaycaster> {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  [[nodiscard]] const Camera* eventCamera() const override;

 protected:
  [[nodiscard]] Canvas* canvas() const;
};

}  // namespace engine
