#pragma once

#include "engine/runtime/math.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace app {

// Authored settings of one tween. The code that makes the tween reads
// `Duration` (and a target form's `Target`); Apply gives it the rest.
struct TweenConfig {
  float Duration = 0;
  float Delay = 0;
  engine::tween::Ease Ease = engine::tween::Ease::Unset;
  float Overshoot = 0;
  // Used when `Ease` is the custom-curve kind.
  engine::AnimationCurve EaseCurve;

  // Gives `tween` the curve (custom ease) or the ease with its overshoot,
  // then the delay; returns the same tween.
  engine::tween::Tween& Apply(engine::tween::Tween& tween) const {
    if (Ease == engine::tween::Ease::Custom)
      tween.SetEase(EaseCurve);
    else
      tween.SetEase(Ease, Overshoot);
    tween.SetDelay(Delay);
    return tween;
  }
  engine::tween::Tween Apply(engine::tween::Tween&& tween) const { return Apply(tween); }
};

// A tween's settings with the value it goes to; made only in its forms
// below.
template <class TValue>
struct TargetTweenConfig : TweenConfig {
  TValue Target{};

 protected:
  TargetTweenConfig() = default;
};

struct FloatTweenConfig : TargetTweenConfig<float> {};
struct Vector3TweenConfig : TargetTweenConfig<engine::Vector3> {};

}  // namespace app
