#pragma once

#include <functional>
#include <utility>

#include "engine/runtime/math.h"

namespace foundation {

class PathMathUtils {
 public:
  // The middle of start and end pushed `arc_height` along the 2D normal
  // (to the other side for a negative direction), at start's depth.
  static engine::Vector3 ComputeBezierControlPoint(engine::Vector3 start, engine::Vector3 end, float arc_height,
                                                   float direction);
  // The heading from start to end in degrees, as (angle, 0) or (0, angle).
  static std::pair<float, float> ComputeRotationAngles(engine::Vector3 start, engine::Vector3 end, bool face_at_start);
  // The curve's value at t, or t itself without a curve.
  static float EvaluateCurve(const std::function<float(float)>& curve, float t);
  static engine::Vector3 QuadraticBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
};

}  // namespace foundation
