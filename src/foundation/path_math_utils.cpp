/*
 * Stateless geometry for curved movement: one method finds the control point of an arc, another
 * evaluates the quadratic curve through it, and the rest supply a heading and an optional
 * remapping of t.
 */
#include "foundation/path_math_utils.h"

#include <cmath>

namespace foundation {

engine::Vector3 PathMathUtils::ComputeBezierControlPoint(engine::Vector3 start, engine::Vector3 end, float arc_height,
                                                         float direction) {
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The normal is the direction turned a quarter turn: from (0, 0) to (4, 0) it is (0, 1), so a
  // height of 2 puts the control point at (2, 2). Points that nearly coincide get a zero normal
  // instead of a division by zero.
  const float nx = length > 0.00001f ? -dy / length : 0.0f;
  const float ny = length > 0.00001f ? dx / length : 0.0f;
  // A direction of 0 counts as positive.
  const float side = direction < 0 ? -1.0f : 1.0f;
  return {(start.x + end.x) / 2 + side * arc_height * nx, (start.y + end.y) / 2 + side * arc_height * ny, start.z};
}

std::pair<float, float> PathMathUtils::ComputeRotationAngles(engine::Vector3 start, engine::Vector3 end,
                                                             bool face_at_start) {
  const engine::Vector3 delta = end - start;
  const float distance = delta.Length();
  // Coinciding points leave a zero vector, for which the angle comes out as 0.
  const engine::Vector3 unit = distance > 0.00001f ? delta / distance : engine::Vector3{};
  const float angle = std::atan2(unit.y, unit.x) * 57.29578f;
  return face_at_start ? std::pair{angle, 0.0f} : std::pair{0.0f, angle};
}

float PathMathUtils::EvaluateCurve(const std::function<float(float)>& curve, float t) { return curve ? curve(t) : t; }

engine::Vector3 PathMathUtils::QuadraticBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
  // The three weights add up to 1: t = 0.5 gives 0.25, 0.5 and 0.25, so the curve's middle reaches
  // half the control point's offset.
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

}  // namespace foundation
