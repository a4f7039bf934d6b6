/*
 * Works out how to fit a group of boxes into a screen area, without moving anything itself.
 * CalculateBounds merges the boxes, and the other two turn the merged box into a scale and a
 * position. Apply the scale to the root before asking for the position, since the centre is taken
 * through the root's current transform.
 */
#include "puzzle/controllers/level_utilities.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/transform.h"

namespace puzzle {

engine::Bounds LevelUtilities::CalculateBounds(std::span<const engine::Bounds> boxes) {
  if (boxes.empty()) return engine::Bounds{};
  engine::Bounds result = boxes.front();
  for (const auto& box : boxes.subspan(1)) {
    result.Encapsulate(box.min());
    result.Encapsulate(box.max());
  }
  return result;
}

engine::Vector3 LevelUtilities::CalculateScale(const engine::Bounds& box, const Corners& rectangleCorners) {
  const float width = std::abs(rectangleCorners[2].x - rectangleCorners[0].x);
  const float height = std::abs(rectangleCorners[2].y - rectangleCorners[0].y);
  const engine::Vector3 size = box.size();
  // The smaller ratio wins, so neither side overflows: an area of 6 by 8 and a box of 3 by 2 give
  // min(2, 4) = 2. The box must have a non-zero width and height.
  const float factor = std::min(width / size.x, height / size.y);
  return {factor, factor, factor};
}

engine::Vector3 LevelUtilities::CalculatePosition(const engine::Bounds& box, const engine::Transform& root,
                                                  engine::Vector3 rectanglePosition) {
  const engine::Vector3 world = root.TransformPoint(box.center);
  // x and y are distances to move, while z is the area's own coordinate and not a difference.
  return {rectanglePosition.x - world.x, rectanglePosition.y - world.y, rectanglePosition.z};
}

}  // namespace puzzle
