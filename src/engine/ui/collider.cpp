/*
 * Lists colliders with the Physics service while they are enabled, and intersects rays with box
 * and sphere shapes. Registration is tracked by a flag, so the destructor unregisters only what
 * OnDisable has not already removed. Both shapes work out an entry distance along the ray and hand
 * it to one helper, which applies the range limits and builds the hit.
 */
#include "engine/ui/collider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/runtime/matrix.h"
#include "engine/runtime/transform.h"
#include "engine/ui/physics.h"

namespace engine {
namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A negative distance means the entry lies behind the origin, as when the ray starts inside a box
// or points away from the shape. A distance equal to maxDistance still counts.
std::optional<RaycastHit> HitAt(const Collider& collider, const Ray& ray, float distance, float maxDistance) {
  if (distance < 0 || distance > maxDistance) return std::nullopt;
  return RaycastHit{&collider, ray.GetPoint(distance), distance};
}

}  // namespace

Collider::~Collider() {
  if (!registered_) return;
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* physics = loop->TryService<Physics>()) physics->Unregister(*this);
}

void Collider::OnEnable() {
  PlayerLoop::Current().Service<Physics>().Register(*this);
  registered_ = true;
}

void Collider::OnDisable() {
  // Either lookup may yield null, and then there is no list to leave.
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* physics = loop->TryService<Physics>()) physics->Unregister(*this);
  registered_ = false;
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  // In the box's own space an affine map keeps the ray's parameter, so the
  // entry found there is the world distance along the unit direction.
  const Matrix4x4 toLocal = transform().worldToLocalMatrix();
  const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin) - center();
  const Vector3 direction = toLocal.MultiplyVector(ray.direction);
  const std::array<float, 3> o{origin.x, origin.y, origin.z};
  const std::array<float, 3> d{direction.x, direction.y, direction.z};
  const std::array<float, 3> half{std::fabs(size_.x) / 2, std::fabs(size_.y) / 2, std::fabs(size_.z) / 2};
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, so it misses unless it already runs
    // between them. Skipping the axis also avoids a division by zero.
    if (d[axis] == 0) {
      if (std::fabs(o[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float near = (-half[axis] - o[axis]) / d[axis];
    const float far = (half[axis] - o[axis]) / d[axis];
    // The ray is in the box only while it is between all three pairs of faces, hence the latest
    // entry and the earliest exit. With half 1, origin -3 and direction 1, this axis gives 2 and
    // 4.
    enter = std::max(enter, std::min(near, far));
    leave = std::min(leave, std::max(near, far));
  }
  if (enter > leave) return std::nullopt;
  return HitAt(*this, ray, enter, maxDistance);
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
  const Vector3 scale = transform().lossyScale();
  const float radius = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const Vector3 toOrigin = ray.origin - transform().TransformPoint(center());
  const float along = Dot(toOrigin, ray.direction);
  const float outside = Dot(toOrigin, toOrigin) - radius * radius;
  // Solves for the distance at which the ray meets the sphere, which relies on a unit direction;
  // the smaller root is the entry. Starting 5 from the centre of a radius 2 sphere and heading at
  // it, along is -5, outside 21, the discriminant 4 and the entry 5 - 2 = 3.
  const float discriminant = along * along - outside;
  if (outside < 0 || discriminant < 0) return std::nullopt;
  return HitAt(*this, ray, -along - std::sqrt(discriminant), maxDistance);
}

}  // namespace engine
