/*
 * Stores a box as centre and half-size and derives its corners on demand, so growing it goes
 * through the corners and back.
 */
#pragma once

#include <algorithm>

#include "engine/runtime/math.h"

namespace engine {

// An axis-aligned box by centre and half-size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  [[nodiscard]] static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
    // Corners at 2 and 6 on an axis give centre 4 and extent 2.
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
  [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
  [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
  // Points exactly on a face count as inside.
  [[nodiscard]] constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Grows the box to hold `p`.
  constexpr void Encapsulate(Vector3 p) {
    // Both corners are copied first because the assignment below overwrites the fields they come
    // from.
    const Vector3 lo = min(), hi = max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
