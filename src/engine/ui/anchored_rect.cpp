/*
 * Turns anchors, pivot, position and size into a placed rect, and converts between position and
 * size and the edge offsets.
 */
#include "engine/ui/anchored_rect.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 OneMinus(Vector2 v) { return {1 - v.x, 1 - v.y}; }
}  // namespace

// With the default fields in a parent from 0 to 200, lo and hi are both 100, so the size is 100,
// the pivot sits at 100 and the corner at -50.
AnchoredRect::Placement AnchoredRect::Place(const Rect& parent) const {
  const Vector2 parent_min{parent.x, parent.y};
  const Vector2 parent_size{parent.width, parent.height};
  const Vector2 lo = parent_min + Mul(anchor_min, parent_size);
  const Vector2 hi = parent_min + Mul(anchor_max, parent_size);
  const Vector2 size = (hi - lo) + size_delta;
  const Vector2 pivot_position = lo + Mul(hi - lo, pivot) + anchored_position;
  const Vector2 corner = -Mul(pivot, size);
  return {pivot_position, Rect{corner.x, corner.y, size.x, size.y}};
}

Vector2 AnchoredRect::offset_min() const { return anchored_position - Mul(size_delta, pivot); }
Vector2 AnchoredRect::offset_max() const { return anchored_position + Mul(size_delta, OneMinus(pivot)); }

void AnchoredRect::set_offset_min(Vector2 value) {
  const Vector2 change = value - offset_min();
  // Both fields move so that offset_max stays put: with pivot 0.5 and a change of 10, the size
  // drops by 10 and the position rises by 5.
  size_delta -= change;
  anchored_position += Mul(change, OneMinus(pivot));
}

void AnchoredRect::set_offset_max(Vector2 value) {
  const Vector2 change = value - offset_max();
  size_delta += change;
  anchored_position += Mul(change, pivot);
}

AnchoredRect AnchoredRect::Stretch() {
  AnchoredRect r;
  r.anchor_min = {0, 0};
  r.anchor_max = {1, 1};
  r.size_delta = {0, 0};
  return r;
}

}  // namespace engine
