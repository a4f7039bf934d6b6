#pragma once

#include "engine/ui/base_raycaster.h"

namespace engine {

// Hits the 2D colliders under the pointer as seen by the camera on its
// object, ordered like their renderers are drawn.
class Physics2DRaycaster : public ComponentBase<Physics2DRaycaster, BaseRaycaster> {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  [[nodiscard]] const Camera* eventCamera() const override;
};

}  // namespace engine
