/*
 * Derives a rect's size and local position from its anchors and the parent's rect, and converts
 * screen points to the rect's plane. layout_ is the source of truth: setters change it, and MoveTo
 * then writes the resulting position to the transform. Moves that come from elsewhere travel the
 * other way, through OnLocalPoseChanged into the anchored position. The applying_ flag tells the
 * two directions apart.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"

namespace engine {

void RectTransform::set_anchorMin(Vector2 value) {
  // Edits a copy because set_layout compares the new values with layout_; changed in place, the
  // difference would go unnoticed.
  AnchoredRect layout = layout_;
  layout.anchor_min = value;
  set_layout(layout);
}
void RectTransform::set_anchorMax(Vector2 value) {
  AnchoredRect layout = layout_;
  layout.anchor_max = value;
  set_layout(layout);
}
void RectTransform::set_pivot(Vector2 value) {
  AnchoredRect layout = layout_;
  layout.pivot = value;
  set_layout(layout);
}
void RectTransform::set_anchoredPosition(Vector2 value) {
  // Skips set_layout, since a new position changes neither this rect's size nor any rect below it.
  layout_.anchored_position = value;
  Apply();
}
void RectTransform::set_sizeDelta(Vector2 value) {
  AnchoredRect layout = layout_;
  layout.size_delta = value;
  set_layout(layout);
}
void RectTransform::set_offsetMin(Vector2 value) {
  AnchoredRect layout = layout_;
  layout.set_offset_min(value);
  set_layout(layout);
}
void RectTransform::set_offsetMax(Vector2 value) {
  AnchoredRect layout = layout_;
  layout.set_offset_max(value);
  set_layout(layout);
}
void RectTransform::set_layout(const AnchoredRect& layout) {
  // Where the rect sits changes no layout; its size, anchors and pivot do.
  if (layout.anchor_min != layout_.anchor_min || layout.anchor_max != layout_.anchor_max ||
      layout.pivot != layout_.pivot || layout.size_delta != layout_.size_delta)
    MarkLayoutChanged();
  // Has to follow the comparison above, which needs the old values.
  layout_ = layout;
  ForceUpdateRectTransforms();
}

Rect RectTransform::ParentRect() const {
  const auto* parent_rect = ComponentCast<RectTransform>(parent());
  return parent_rect ? parent_rect->rect() : Rect{};
}

// Computed afresh on each call by climbing through the parent rects, so the cost grows with the
// depth.
Rect RectTransform::rect() const { return layout_.Place(ParentRect()).rect; }

// The anchors already span part of the parent, and size_delta is what is added to that. In a
// parent 200 wide with anchors at 0.25 and 0.75 the span is 100, so a size of 150 needs a delta of
// 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent_rect = ParentRect();
  Vector2 delta = layout_.size_delta;
  if (axis == Axis::Horizontal)
    delta.x = size - parent_rect.width * (layout_.anchor_max.x - layout_.anchor_min.x);
  else
    delta.y = size - parent_rect.height * (layout_.anchor_max.y - layout_.anchor_min.y);
  set_sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4x4 to_world = localToWorldMatrix();
  for (auto& corner : corners) corner = to_world.MultiplyPoint3x4(corner);
  return corners;
}

void RectTransform::Apply() { MoveTo(layout_.Place(ParentRect()).pivot_position); }

void RectTransform::MoveTo(Vector2 p) {
  const Vector3 current = localPosition();
  // Avoids a pose change when the rect is already in place.
  if (current.x == p.x && current.y == p.y) return;
  // Makes OnLocalPoseChanged ignore this move, which would otherwise be taken for one from outside
  // and be added to the anchored position.
  applying_ = true;
  set_localPosition({p.x, p.y, current.z});
  applying_ = false;
}

void RectTransform::ForceUpdateRectTransforms() { UpdateWithin(ParentRect()); }

void RectTransform::UpdateWithin(const Rect& parent_rect) {
  // Moving a rect changes no rect below it: the placement's rect holds.
  const AnchoredRect::Placement placed = layout_.Place(parent_rect);
  MoveTo(placed.pivot_position);
  // Hands the placed rect down so that no child has to climb for it. The descent stops at a child
  // that is not a RectTransform.
  for (Transform* child : children())
    if (auto* rect_child = ComponentCast<RectTransform>(child)) rect_child->UpdateWithin(placed.rect);
}

void RectTransform::OnLocalPoseChanged() {
  if (applying_) return;
  // Moved from outside (a tween, a script): keep the anchors, move the
  // anchored position so the next re-placement keeps the object there.
  const Vector2 placed = layout_.Place(ParentRect()).pivot_position;
  const Vector3 local = localPosition();
  // Placed at x 10 and moved to 15, the anchored position grows by 5.
  layout_.anchored_position += Vector2{local.x, local.y} - placed;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  // Without a camera, world units are taken as screen pixels.
  return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  // The view ray: straight into the screen for an overlay, along the
  // camera's forward axis for an orthographic camera.
  Vector3 origin{screen.x, screen.y, 0};
  Vector3 direction{0, 0, 1};
  if (camera != nullptr) {
    origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    direction = camera->transform().rotation() * Vector3{0, 0, 1};
  }
  const Vector3 plane_point = rect.position();
  const Vector3 normal = rect.rotation() * Vector3{0, 0, 1};
  const auto dot = [](Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const float facing = dot(direction, normal);
  // The ray runs parallel to the plane, so there is no single crossing point; world is left as it
  // was.
  if (std::fabs(facing) < 1e-6f) return false;
  // The result may be negative, so a plane behind the ray's origin also counts as crossed.
  const float t = dot(plane_point - origin, normal) / facing;
  world = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = rect.InverseTransformPoint(world).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  const Rect r = rect.rect();
  // All four edges count as inside, so a point on an edge shared by two rects is in both.
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine
