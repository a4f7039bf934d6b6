#pragma once

#include <vector>

#include "engine/runtime/component.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Camera;

// Finds the objects under the pointer for the event system. Each enabled
// raycaster appends its hits to the shared list; a subclass may also edit
// what earlier raycasters put there.
class BaseRaycaster : public Component {
 public:
  ~BaseRaycaster() override;

  virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
  [[nodiscard]] virtual const Camera* eventCamera() const = 0;

 protected:
  BaseRaycaster() = default;
  BaseRaycaster(const BaseRaycaster&) = default;

  void OnEnable() override;
  void OnDisable() override;

  // The frame's drawing pass of a camera (cameras by depth, then the
  // screen overlay for null), as the render system numbers them.
  [[nodiscard]] static int PassOf(const Camera* camera);

 private:
  bool registered_ = false;
};

}  // namespace engine
