#pragma once

#include <optional>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"

namespace engine {

class Collider;

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  [[nodiscard]] constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  const Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

// A 3D shape for pointer hits on world objects. Enabled colliders on
// active objects are listed by Physics.
class Collider : public Component {
 public:
  ~Collider() override;

  // The shape's centre in the object's local space.
  [[nodiscard]] Vector3 center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }

  // Where the ray enters the shape, within `maxDistance` of its origin; a
  // ray that starts inside the shape does not hit it.
  [[nodiscard]] virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider& other) : Component(other), center_(other.center_) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 center_{};
  bool registered_ = false;
};

// A box along the object's axes, scaled, turned and moved with it.
class BoxCollider : public ComponentBase<BoxCollider, Collider> {
 public:
  [[nodiscard]] Vector3 size() const { return size_; }
  void set_size(Vector3 size) { size_ = size; }

  [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

 private:
  Vector3 size_ = Vector3::One();
};

// A sphere whose radius grows with the largest of the object's scales.
class SphereCollider : public ComponentBase<SphereCollider, Collider> {
 public:
  [[nodiscard]] float radius() const { return radius_; }
  void set_radius(float radius) { radius_ = radius; }

  [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
