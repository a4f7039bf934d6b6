#pragma once

#include <nlohmann/json.hpp>

#include "engine/tween/ease.h"

namespace puzzle {

// How a completed bottle flies into its colour order; a new record starts
// with these values.
struct BottleFlyToOrderAnimationConfig {
  float FlyToOrderSpeed = 100;
  float FlyToOrderMinDuration = 0.5f;
  engine::tween::Ease FlyToOrderEase = engine::tween::Ease::Linear;
  float FlyToOrderAdditiveHeight = 0.5f;
  float NormalizedPositionCurvature = 0.5f;
  float HeightPositionCurvature = 0;
  float PutToOrderDelay = 0;
  float PutToOrderDuration = 0.3f;
  engine::tween::Ease PutToOrderEase = engine::tween::Ease::Linear;

  // Seconds of the flight over `distance` units.
  [[nodiscard]] float FlightDuration(float distance) const;

  // Members by their names; absent ones keep the defaults above.
  static BottleFlyToOrderAnimationConfig FromJson(const nlohmann::ordered_json& json);
};

}  // namespace puzzle
