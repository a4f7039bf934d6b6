#pragma once

#include "engine/ui/base_raycaster.h"

namespace engine {

// Hits the 3D colliders under the pointer along the view of the camera on
// its object, nearest first.
class PhysicsRaycaster : public ComponentBase<PhysicsRaycaster, BaseRaycaster> {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  [[nodiscard]] const Camera* eventCamera() const override;
};

}  // namespace engine
