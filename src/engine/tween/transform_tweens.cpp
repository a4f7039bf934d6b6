/*
 * Builds tweens that read and write a Transform through member function pointers. Each public
 * function picks a getter, a setter and an evaluator, which turns the start value and the eased
 * fraction into the value to write; Vector3Tween joins them and Bound ties the result to the
 * transform. A path is measured by length because equal steps of the curve parameter cover unequal
 * distances.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

// Binds a tween to the transform it writes: its target, and its end when
// the transform's object goes.
Tween Bound(Tween tween, Transform& transform) {
  tween.SetTarget(&transform);
  // The getter and setter hold a plain pointer to the transform, so the core checks the guard at
  // the start of each move and ends the tween if the transform is gone. SetLink fills another
  // field and leaves the guard in place.
  tween.core()->SetGuard(transform);
  return tween;
}

template <class Get, class Set>
Tween Vector3Tween(Transform& transform, Get get, Set set, float duration,
                   detail::Tweener<Vector3>::Evaluator evaluate) {
  Transform* t = &transform;
  return Bound(detail::Make<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, duration,
                                     std::move(evaluate)),
               transform);
}

detail::Tweener<Vector3>::Evaluator LerpTo(Vector3 end) {
  return [end](const Vector3& start, float eased) { return detail::Interpolate(start, end, eased); };
}

// The signed turn in (-180, 180] from `from` to `to`, in degrees.
float ShortestTurn(float from, float to) {
  // fmod keeps the sign of its first argument and lands within (-360, 360), so one correction is
  // enough: 350 to 10 gives -340 and then 20, and a turn of -180 becomes 180.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn;
}

// Points along the curve and the distance travelled to each.
struct Polyline {
  std::vector<Vector3> points;
  std::vector<float> lengths;

  Vector3 At(float fraction) const {
    const float distance = fraction * lengths.back();
    // Eases that overshoot give fractions outside 0..1; those stop at the ends of the curve. A
    // curve of zero length also returns here.
    if (distance <= 0) return points.front();
    // lengths[0] is 0 and distance is above it, so the search cannot return the first entry and i
    // - 1 is valid. With lengths 0, 2, 6 and fraction 0.5, distance is 3, i is 2 and along is
    // 0.25.
    const auto next = std::lower_bound(lengths.begin(), lengths.end(), distance);
    if (next == lengths.end()) return points.back();
    const auto i = static_cast<std::size_t>(next - lengths.begin());
    const float piece = lengths[i] - lengths[i - 1];
    const float along = piece > 0 ? (distance - lengths[i - 1]) / piece : 1;
    return detail::Interpolate(points[i - 1], points[i], along);
  }
};

Polyline CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int resolution) {
  Polyline line;
  line.points.reserve(static_cast<std::size_t>(resolution) + 1);
  for (int i = 0; i <= resolution; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(resolution);
    const float u = 1 - t;
    line.points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  line.lengths.push_back(0);
  for (std::size_t i = 1; i < line.points.size(); ++i)
    line.lengths.push_back(line.lengths.back() + (line.points[i] - line.points[i - 1]).Length());
  return line;
}

}  // namespace

Tween LocalMove(Transform& transform, Vector3 to, float duration) {
  return Vector3Tween(transform, &Transform::localPosition, &Transform::set_localPosition, duration, LerpTo(to));
}

Tween Move(Transform& transform, Vector3 to, float duration) {
  return Vector3Tween(transform, &Transform::position, &Transform::set_position, duration, LerpTo(to));
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
  return Vector3Tween(transform, &Transform::localScale, &Transform::set_localScale, duration, LerpTo(to));
}

Tween LocalRotate(Transform& transform, Vector3 to, float duration) {
  return Vector3Tween(
      transform, &Transform::localEulerAngles, &Transform::set_localEulerAngles, duration,
      [to](const Vector3& start, float eased) {
        // The turn is added to the start, so the written angle may leave 0..360: going from 350 to
        // 10 ends at 370.
        return start +
               Vector3{ShortestTurn(start.x, to.x), ShortestTurn(start.y, to.y), ShortestTurn(start.z, to.z)} * eased;
      });
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  vibrato = std::max(vibrato, 1);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Vector3Tween(transform, &Transform::localScale, &Transform::set_localScale, duration,
                      [punch, vibrato, elasticity](const Vector3& start, float t) {
                        return start + punch * detail::PunchWave(t, vibrato, elasticity);
                      })
      .SetEase(Ease::Linear);
}

Tween BezierPath(Transform& transform, Vector3 control1, Vector3 control2, Vector3 end, float duration,
                 int resolution) {
  resolution = std::max(resolution, 1);
  // The curve depends on the start position, so it is built on first use.
  struct Path {
    bool built = false;
    Polyline line;
  };
  // Held by pointer, since the lambda's call operator is const and cannot change a captured value,
  // and so that copies of it share one curve.
  auto path = std::make_shared<Path>();
  return Vector3Tween(transform, &Transform::position, &Transform::set_position, duration,
                      [=](const Vector3& start, float eased) {
                        if (!path->built) {
                          path->line = CubicBezier(start, control1, control2, end, resolution);
                          path->built = true;
                        }
                        return path->line.At(eased);
                      });
}

namespace detail {

// Each of the `vibrato` sine periods holds one swing along the punch and one against it. With
// vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives -0.125.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  float wave = std::sin(2 * kPi * static_cast<float>(vibrato) * t);
  if (wave < 0) wave *= elasticity;
  return wave * (1 - t);
}

}  // namespace detail
}  // namespace engine::tween
