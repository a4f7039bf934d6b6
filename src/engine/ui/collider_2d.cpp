/*
 * Tests world points against 2D shapes and lists enabled colliders with Physics2D. OverlapPoint
 * moves the point into local space and subtracts the offset, so the ContainsLocal overrides test
 * around their own origin and need not know about the object's transform.
 */
#include "engine/ui/collider_2d.h"

#include <cmath>

#include "engine/runtime/transform.h"
#include "engine/ui/physics_2d.h"

namespace engine {

Collider2D::~Collider2D() {
  if (!registered_) return;
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* physics = loop->TryService<Physics2D>()) physics->Unregister(*this);
}

void Collider2D::OnEnable() {
  PlayerLoop::Current().Service<Physics2D>().Register(*this);
  registered_ = true;
}

void Collider2D::OnDisable() {
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* physics = loop->TryService<Physics2D>()) physics->Unregister(*this);
  registered_ = false;
}

bool Collider2D::OverlapPoint(Vector2 world) const {
  // Onto the object's plane: the point at the object's own depth.
  const Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  return ContainsLocal(local.xy() - offset_);
}

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
  // The border counts as inside: with size (2, 1), the point (1, 0.5) is a hit.
  return std::fabs(local.x) <= size_.x / 2 && std::fabs(local.y) <= size_.y / 2;
}

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
  return local.x * local.x + local.y * local.y <= radius_ * radius_;
}

bool PolygonCollider2D::ContainsLocal(Vector2 local) const {
  // Even-odd crossings of a ray towards +x.
  bool inside = false;
  const std::size_t n = points_.size();
  // j trails i and starts at the last point, so the closing edge is tested too. With no points the
  // body never runs and the result is false.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = points_[i], b = points_[j];
    // Comparing both ends with the same strict test counts a vertex shared by two edges
    // consistently, and it ensures a.y and b.y differ before the division.
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace engine
