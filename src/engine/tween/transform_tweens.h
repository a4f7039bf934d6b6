#pragma once

#include "engine/runtime/math.h"
#include "engine/runtime/transform.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Tweens of a Transform. Each has the transform as its target and ends by
// itself once the transform's object is destroyed. Start poses are read
// when the tween starts playing.

// Local position to `to`.
Tween LocalMove(Transform& transform, Vector3 to, float duration);
// World position to `to`.
Tween Move(Transform& transform, Vector3 to, float duration);
// Local Euler angles (degrees) to `to`, each axis turning the shortest way.
Tween LocalRotate(Transform& transform, Vector3 to, float duration);
// Local scale to `to`.
Tween Scale(Transform& transform, Vector3 to, float duration);

// Shakes the local scale by up to `punch` and settles back where it began:
// `vibrato` swings that fade out over the duration; swings against the
// punch reach `elasticity` (0..1) of it. Linear unless SetEase.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Moves the world position along one cubic Bezier segment from where the
// tween starts to `end`, bent by `control1` and `control2`. The curve is
// cut into `resolution` straight pieces and travelled at an even speed.
Tween BezierPath(Transform& transform, Vector3 control1, Vector3 control2, Vector3 end, float duration,
                 int resolution = 10);

namespace detail {
// The punch offset factor at time fraction `t`; 0 at both ends.
float PunchWave(float t, int vibrato, float elasticity);
}  // namespace detail

}  // namespace engine::tween
