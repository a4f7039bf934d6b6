#pragma once

#include "engine/runtime/math.h"

namespace engine {

// Where a rectangle sits inside its parent's rectangle: the anchors are
// fractions of the parent rect, the pivot a fraction of the own rect. With
// equal anchors the size is size_delta; with spread anchors size_delta is
// added to the anchored span.
struct AnchoredRect {
  Vector2 anchor_min{0.5f, 0.5f};
  Vector2 anchor_max{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchored_position{};
  Vector2 size_delta{100, 100};

  // The result of placing the rect in a parent rect (parent local space):
  // the pivot's position and the rect relative to the pivot.
  struct Placement {
    Vector2 pivot_position;
    Rect rect;
  };
  [[nodiscard]] Placement Place(const Rect& parent) const;

  // Edges relative to the anchors: lower-left and upper-right.
  [[nodiscard]] Vector2 offset_min() const;
  [[nodiscard]] Vector2 offset_max() const;
  void set_offset_min(Vector2 value);
  void set_offset_max(Vector2 value);

  // Fills the parent (anchors at its corners, zero offsets).
  [[nodiscard]] static AnchoredRect Stretch();
};

}  // namespace engine
