#pragma once

#include <array>
#include <span>

#include "engine/render/bounds.h"
#include "engine/runtime/math.h"

namespace engine {
class Transform;
}

namespace puzzle {

// Fits the board and the orders row into their screen areas. A screen area
// is given by its four world-space corners (bottom-left, top-left,
// top-right, bottom-right) and its world position.
class LevelUtilities {
 public:
  using Corners = std::array<engine::Vector3, 4>;

  // The smallest box holding every box; the zero box for none.
  static engine::Bounds CalculateBounds(std::span<const engine::Bounds> boxes);
  // The uniform scale that fits the box inside the area.
  static engine::Vector3 CalculateScale(const engine::Bounds& box, const Corners& rectangleCorners);
  // How far to move the root so the box centre (in the root's local space)
  // lands on the area's centre in x and y.
  static engine::Vector3 CalculatePosition(const engine::Bounds& box, const engine::Transform& root,
                                           engine::Vector3 rectanglePosition);
};

}  // namespace puzzle
