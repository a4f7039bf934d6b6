#pragma once

#include <nlohmann/json.hpp>

#include "app/api/tween_config.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace puzzle {

using app::TweenConfig;
using app::Vector3TweenConfig;

// {"Duration", "Delay", "Ease": published name, "Overshoot",
//  "EaseCurve": [[time, value, inTangent, outTangent], ...]}; absent
// members stay zero. Throws for an unknown ease name.
TweenConfig ReadTweenConfig(const nlohmann::ordered_json& json);
// The same plus "Target": [x, y, z].
Vector3TweenConfig ReadVector3TweenConfig(const nlohmann::ordered_json& json);

// An ease by its published name; throws std::invalid_argument otherwise.
engine::tween::Ease ReadEase(const nlohmann::ordered_json& json);
// [[time, value, inTangent, outTangent], ...]
engine::AnimationCurve ReadCurve(const nlohmann::ordered_json& json);

}  // namespace puzzle
