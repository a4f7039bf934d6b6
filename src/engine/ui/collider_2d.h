#pragma once

#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"

namespace engine {

// A 2D shape in its object's local x-y plane for pointer hits on world
// objects. Enabled colliders on active objects are listed by Physics2D.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  [[nodiscard]] Vector2 offset() const { return offset_; }
  void set_offset(Vector2 offset) { offset_ = offset; }

  // Whether the world point (projected on the object's plane) is inside.
  [[nodiscard]] bool OverlapPoint(Vector2 world) const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Component(other), offset_(other.offset_) {}

  // `local` is relative to the offset.
  [[nodiscard]] virtual bool ContainsLocal(Vector2 local) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 offset_{};
  bool registered_ = false;
};

class BoxCollider2D : public ComponentBase<BoxCollider2D, Collider2D> {
 public:
  [[nodiscard]] Vector2 size() const { return size_; }
  void set_size(Vector2 size) { size_ = size; }

 protected:
  [[nodiscard]] bool ContainsLocal(Vector2 local) const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public ComponentBase<CircleCollider2D, Collider2D> {
 public:
  [[nodiscard]] float radius() const { return radius_; }
  void set_radius(float radius) { radius_ = radius; }

 protected:
  [[nodiscard]] bool ContainsLocal(Vector2 local) const override;

 private:
  float radius_ = 0.5f;
};

// A closed polygon through its points, in order.
class PolygonCollider2D : public ComponentBase<PolygonCollider2D, Collider2D> {
 public:
  [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> points) { points_ = std::move(points); }

 protected:
  [[nodiscard]] bool ContainsLocal(Vector2 local) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
};

}  // namespace engine
