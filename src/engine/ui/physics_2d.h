#pragma once

#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"

namespace engine {

class Collider2D;

// The loop's enabled 2D colliders.
class Physics2D {
 public:
  explicit Physics2D(PlayerLoop&) {}

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  [[nodiscard]] const std::vector<Collider2D*>& colliders() const { return colliders_; }

  // The colliders containing the world point, in registration order.
  [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(Vector2 world) const;

 private:
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
