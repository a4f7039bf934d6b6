#pragma once

#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/matrix.h"
#include "engine/runtime/quaternion.h"

namespace engine {

// Position, rotation and scale of a GameObject relative to its parent, and
// its place in the hierarchy. Every GameObject has exactly one; it cannot be
// destroyed on its own. A type derived from Transform, added with
// AddComponent, replaces the plain one and keeps its pose and hierarchy.
class Transform : public ComponentBase<Transform> {
 public:
  Transform() = default;
  // A copy keeps the local pose but no place in a hierarchy.
  Transform(const Transform& other);

  [[nodiscard]] Transform* parent() const { return parent_; }
  // Moves this transform under `parent` (null: to the root of its scene).
  // With `world_position_stays` the world pose is kept, else the local one.
  // Refused (logged) when `parent` is this transform or one of its children.
  void SetParent(Transform* parent, bool world_position_stays = true);
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  [[nodiscard]] Transform& root();
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;  // true for itself

  [[nodiscard]] Vector3 localPosition() const { return local_position_; }
  void set_localPosition(Vector3 position);
  [[nodiscard]] Vector3 position() const;
  void set_position(Vector3 position);

  [[nodiscard]] Quaternion localRotation() const { return local_rotation_; }
  void set_localRotation(Quaternion rotation);
  [[nodiscard]] Quaternion rotation() const;
  void set_rotation(Quaternion rotation);
  // Degrees, each in [0, 360) when read.
  [[nodiscard]] Vector3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 degrees) { set_localRotation(Quaternion::Euler(degrees)); }
  [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }

  [[nodiscard]] Vector3 localScale() const { return local_scale_; }
  void set_localScale(Vector3 scale);
  // World scale as the product of the scales above (exact without skew).
  [[nodiscard]] Vector3 lossyScale() const;

  // Kept until this transform's pose or one above it changes.
  [[nodiscard]] const Matrix4x4& localToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  // Local point -> world point and back.
  [[nodiscard]] Vector3 TransformPoint(Vector3 point) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 point) const;

 protected:
  // Lets a derived transform react to pose changes (layout, caches).
  virtual void OnLocalPoseChanged() {}

 private:
  friend class GameObject;
  friend class World;

  [[nodiscard]] Matrix4x4 LocalMatrix() const;
  void AdoptHierarchyOf(Transform& old);
  void DetachFromParent();
  void AttachTo(Transform* parent, int index);
  // Drops the kept world matrices of this transform and those below it. A
  // transform whose matrix is dropped has every one below it dropped too,
  // so the walk stops there.
  void InvalidateWorld();
  void PoseChanged();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 local_position_{};
  Quaternion local_rotation_ = Quaternion::Identity();
  Vector3 local_scale_ = Vector3::One();
  mutable Matrix4x4 world_;
  mutable bool world_valid_ = false;
};

}  // namespace engine
