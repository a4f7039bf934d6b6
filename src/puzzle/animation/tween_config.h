#pragma once

#include <nlohmann/json.hpp>

#include "engine/runtime/math.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace puzzle {

// Authored settings of one tween.
struct TweenConfig {
  float Duration = 0;
  float Delay = 0;
  engine::tween::Ease Ease = engine::tween::Ease::Unset;
  float Overshoot = engine::tween::kDefaultOvershoot;
  engine::AnimationCurve EaseCurve;

  // Gives `tween` the curve (custom ease) or the ease with its overshoot,
  // then the delay; returns the same tween.
  engine::tween::Tween& Apply(engine::tween::Tween& tween) const;
  engine::tween::Tween Apply(engine::tween::Tween&& tween) const { return Apply(tween); }

  // {"Duration", "Delay", "Ease": published name, "Overshoot",
  //  "EaseCurve": [[time, value, inTangent, outTangent], ...]}; absent
  // members keep their defaults. Throws for an unknown ease name.
  static TweenConfig FromJson(const nlohmann::ordered_json& json);
};

struct Vector3TweenConfig : TweenConfig {
  engine::Vector3 Target;

  // A TweenConfig plus "Target": [x, y, z].
  static Vector3TweenConfig FromJson(const nlohmann::ordered_json& json);
};

// An ease by its published name; throws std::invalid_argument otherwise.
engine::tween::Ease ReadEase(const nlohmann::ordered_json& json);
// [[time, value, inTangent, outTangent], ...]
engine::AnimationCurve ReadCurve(const nlohmann::ordered_json& json);

}  // namespace puzzle
