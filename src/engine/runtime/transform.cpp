/*
 * Keeps a tree of local poses and derives world values by walking up the parents. Each node caches
 * its world matrix, and computing one computes its parent's first, so a node with a valid cache
 * has valid ancestors. Changes to the local pose end in PoseChanged, which drops the caches of the
 * node and its subtree. SetParent moves a node with DetachFromParent and AttachTo, which keep the
 * parent link and the child lists in step.
 */
#include "engine/runtime/transform.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// The fallback covers a parent flattened to scale 0 on an axis, where no local scale could restore
// the world scale.
float SafeDivide(float value, float by, float fallback) { return by == 0 ? fallback : value / by; }

}  // namespace

// Copies the local pose only. The children point back to the original as their parent, so the copy
// must not list them.
Transform::Transform(const Transform& other)
    : ComponentBase<Transform>(other),
      local_position_(other.local_position_),
      local_rotation_(other.local_rotation_),
      local_scale_(other.local_scale_) {}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (parent == parent_) return;
  // IsChildOf also counts the node itself, so this refuses both cases. A cycle would keep root()
  // from ever ending.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Cannot set the parent of \"" + name() + "\" to itself or one of its children");
    return;
  }
  // The world pose must be read before the links change, since it is computed through the old
  // parent.
  const Vector3 world_position = position();
  const Quaternion world_rotation = rotation();
  const Vector3 world_scale = lossyScale();
  // A root stays in the scene of the tree it leaves.
  if (parent == nullptr) gameObject().scene_handle_ = root().gameObject().scene_handle_;
  DetachFromParent();
  AttachTo(parent, parent != nullptr ? parent->childCount() : -1);
  if (world_position_stays) {
    if (parent == nullptr) {
      local_position_ = world_position;
      local_rotation_ = world_rotation;
      local_scale_ = world_scale;
    } else {
      local_position_ = parent->InverseTransformPoint(world_position);
      // World rotation is parent times local, so the parent's inverse goes on the left.
      local_rotation_ = (parent->rotation().Inverse() * world_rotation).Normalized();
      const Vector3 parent_scale = parent->lossyScale();
      // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
      local_scale_ = {SafeDivide(world_scale.x, parent_scale.x, local_scale_.x),
                      SafeDivide(world_scale.y, parent_scale.y, local_scale_.y),
                      SafeDivide(world_scale.z, parent_scale.z, local_scale_.z)};
    }
  }
  // The fields above were written directly, without the setters that would call this.
  PoseChanged();
  gameObject().world_->RefreshActivation(gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return gameObject().world_->root_index(gameObject());
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) {
    gameObject().world_->MoveRoot(gameObject(), index);
    return;
  }
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
  // Values out of range go to the nearest end.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
  MarkLayoutChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform& Transform::root() {
  Transform* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

void Transform::set_localPosition(Vector3 position) {
  // An unchanged value returns early and keeps the caches of the whole subtree.
  if (position == local_position_) return;
  local_position_ = position;
  PoseChanged();
}

Vector3 Transform::position() const {
  return parent_ != nullptr ? parent_->TransformPoint(local_position_) : local_position_;
}

void Transform::set_position(Vector3 position) {
  set_localPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::set_localRotation(Quaternion rotation) {
  // Inverse() is only the conjugate, which is right only for unit length, so every rotation set
  // here is normalized first.
  const Quaternion normalized = rotation.Normalized();
  if (normalized == local_rotation_) return;
  local_rotation_ = normalized;
  PoseChanged();
}

Quaternion Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(Quaternion rotation) {
  set_localRotation(parent_ != nullptr ? parent_->rotation().Inverse() * rotation : rotation);
}

void Transform::set_localScale(Vector3 scale) {
  if (scale == local_scale_) return;
  local_scale_ = scale;
  PoseChanged();
}

// Multiplies scales without regard to rotation, so it can differ from the matrix when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(local_position_, local_rotation_, local_scale_); }

// The reference points at the cache, so its contents change when the matrix is next recomputed;
// copy it to keep a value.
const Matrix4x4& Transform::localToWorldMatrix() const {
  if (!world_valid_) {
    world_ = parent_ != nullptr ? parent_->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
    world_valid_ = true;
  }
  return world_;
}

void Transform::InvalidateWorld() {
  // Stopping here is sound because a node without a valid matrix has no descendant with one.
  if (!world_valid_) return;
  world_valid_ = false;
  for (Transform* child : children_) child->InvalidateWorld();
}

void Transform::PoseChanged() {
  InvalidateWorld();
  OnLocalPoseChanged();
}

Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }

// Takes over the old node's parent, children and place among its siblings, and leaves the old node
// with no links. The local pose is not carried over.
void Transform::AdoptHierarchyOf(Transform& old) {
  parent_ = old.parent_;
  children_ = std::move(old.children_);
  old.children_.clear();
  for (Transform* child : children_) {
    child->parent_ = this;
    child->InvalidateWorld();
  }
  if (parent_ != nullptr) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
  old.parent_ = nullptr;
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  // Kept because parent_ is cleared before the world is told, so that the world sees the finished
  // change.
  Transform* old = parent_;
  std::erase(old->children_, this);
  parent_ = nullptr;
  InvalidateWorld();
  gameObject().world_->ChildrenChanged(*old);
}

void Transform::AttachTo(Transform* parent, int index) {
  if (parent == nullptr) return;
  parent_ = parent;
  InvalidateWorld();
  // SetParent passes the child count, which appends the node.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, parent->childCount()));
  parent->children_.insert(parent->children_.begin() + static_cast<std::ptrdiff_t>(at), this);
  gameObject().world_->ChildrenChanged(*parent);
}

}  // namespace engine
