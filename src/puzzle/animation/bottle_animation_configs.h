/*
 * Holds the timing values of the bottle animations as plain records, each made from JSON by its
 * own FromJson. Only the pour record falls back on its defaults for absent members.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "puzzle/animation/tween_config.h"

namespace puzzle {

// Timing of a pour; a new record starts with these values.
struct BottleWaterPourAnimationConfig {
  float PrepareSpeed = 90;
  float PrepareMinDuration = 0.25f;
  float PrepareOffsetY = 1;
  engine::tween::Ease PrepareRotationZEase = engine::tween::Ease::InSine;
  engine::tween::Ease PrepareMoveEase = engine::tween::Ease::OutSine;
  bool FillPauseEditor = false;
  engine::AnimationCurve FillDurationDependsCount = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float FillDurationMin = 0;
  float FillDurationMax = 0;
  bool PourStartPauseEditor = false;
  float PourStartDuration = 0.6f;
  float PourStartTimeOffset = -0.5f;
  bool PourEndPauseEditor = false;
  float PourEndDuration = 0.5f;
  float PourEndTimeOffset = -0.1f;
  float PourOffsetY = 3;
  engine::tween::Ease PourOffsetEase = engine::tween::Ease::OutBack;
  float ReturnSpeed = 100;
  float ReturnMinDuration = 0.25f;
  float ReturnRotationZDurationScale = 1;
  float ReturnMoveDurationScale = 1;

  // Members by their names; absent ones keep the defaults above.
  static BottleWaterPourAnimationConfig FromJson(const nlohmann::ordered_json& json);
};

// The zeros serve records made directly; FromJson requests both values as required. It fills them
// by position, and since both are floats, swapping the declarations would compile and exchange
// them unnoticed.
struct BottleDoneAnimationConfig {
  float Duration = 0;
  float SfxDelay = 0;
  static BottleDoneAnimationConfig FromJson(const nlohmann::ordered_json& json);
};

// Also filled by position with two members of one type, so InShake has to stay first.
struct BottleWaterShakeAnimationConfig {
  TweenConfig InShake;
  TweenConfig OutShake;
  static BottleWaterShakeAnimationConfig FromJson(const nlohmann::ordered_json& json);
};

}  // namespace puzzle
