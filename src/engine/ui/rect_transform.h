#pragma once

#include <array>

#include "engine/runtime/math.h"
#include "engine/runtime/transform.h"
#include "engine/ui/anchored_rect.h"

namespace engine {

class Camera;

// A Transform that places its object by a rectangle in its parent's
// rectangle (see AnchoredRect). The local position follows the anchors;
// moving the local position directly moves the anchored position with it.
// Under a parent without a rectangle, the anchors refer to a zero-size
// rectangle at the parent's origin.
class RectTransform : public ComponentBase<RectTransform, Transform> {
 public:
  enum class Axis { Horizontal, Vertical };

  [[nodiscard]] Vector2 anchorMin() const { return layout_.anchor_min; }
  void set_anchorMin(Vector2 value);
  [[nodiscard]] Vector2 anchorMax() const { return layout_.anchor_max; }
  void set_anchorMax(Vector2 value);
  [[nodiscard]] Vector2 pivot() const { return layout_.pivot; }
  void set_pivot(Vector2 value);
  [[nodiscard]] Vector2 anchoredPosition() const { return layout_.anchored_position; }
  void set_anchoredPosition(Vector2 value);
  [[nodiscard]] Vector2 sizeDelta() const { return layout_.size_delta; }
  void set_sizeDelta(Vector2 value);
  [[nodiscard]] Vector2 offsetMin() const { return layout_.offset_min(); }
  void set_offsetMin(Vector2 value);
  [[nodiscard]] Vector2 offsetMax() const { return layout_.offset_max(); }
  void set_offsetMax(Vector2 value);
  [[nodiscard]] const AnchoredRect& layout() const { return layout_; }
  void set_layout(const AnchoredRect& layout);

  // The rectangle in local space, relative to the pivot.
  [[nodiscard]] Rect rect() const;
  // Sets the size along an axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Corners in local / world space: bottom left, top left, top right,
  // bottom right.
  [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
  [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

  // Re-places this rect and every rect below it after a parent's size
  // changed (canvases call it when a layout input changed).
  void ForceUpdateRectTransforms();

 protected:
  void OnLocalPoseChanged() override;

 private:
  [[nodiscard]] Rect ParentRect() const;
  void Apply();
  // Places this rect and its descendants in `parent_rect`, each child in the
  // rect just worked out rather than asking its ancestors again.
  void UpdateWithin(const Rect& parent_rect);
  void MoveTo(Vector2 pivot_position);

  AnchoredRect layout_;
  bool applying_ = false;
};

// Screen points (pixels, origin bottom left) against rectangles. The camera
// is the one the rect's canvas is seen through, null for an overlay canvas.
class RectTransformUtility {
 public:
  // The point on the rect's plane under the screen point; false when the
  // view ray runs parallel to the plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector3& world);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
  // World point → screen pixels through the camera (identity when null).
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
