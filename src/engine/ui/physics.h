#pragma once

#include <limits>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/ui/collider.h"

namespace engine {

// The loop's enabled 3D colliders.
class Physics {
 public:
  explicit Physics(PlayerLoop&) {}

  void Register(Collider& collider);
  void Unregister(Collider& collider);

  // Every collider the ray enters within `maxDistance`, nearest first.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                                   float maxDistance = std::numeric_limits<float>::infinity()) const;

 private:
  std::vector<Collider*> colliders_;
};

}  // namespace engine
