/*
 * Turns a flight distance into seconds and builds the flight settings from JSON, field by field
 * over the defaults.
 */
#include "puzzle/animation/bottle_fly_to_order_animation_config.h"

#include <algorithm>

#include "puzzle/animation/tween_config.h"
#include "puzzle/view/config_json.h"

namespace puzzle {

// The minimum keeps short hops visible. With the defaults, 20 units would take 0.2 s and are
// raised to 0.5 s, while 80 units take 0.8 s; the two rules meet at 50 units.
float BottleFlyToOrderAnimationConfig::FlightDuration(float distance) const {
  return std::max(distance / FlyToOrderSpeed, FlyToOrderMinDuration);
}

BottleFlyToOrderAnimationConfig BottleFlyToOrderAnimationConfig::FromJson(const nlohmann::ordered_json& json) {
  namespace cj = config_json;
  // Each fallback below is read from this fresh record, so the defaults are written only in the
  // struct.
  BottleFlyToOrderAnimationConfig c;
  c.FlyToOrderSpeed = cj::Optional<float>(json, "FlyToOrderSpeed", c.FlyToOrderSpeed);
  c.FlyToOrderMinDuration = cj::Optional<float>(json, "FlyToOrderMinDuration", c.FlyToOrderMinDuration);
  // Eases go through ReadEase, so absence is tested here.
  if (json.contains("FlyToOrderEase")) c.FlyToOrderEase = ReadEase(json.at("FlyToOrderEase"));
  c.FlyToOrderAdditiveHeight = cj::Optional<float>(json, "FlyToOrderAdditiveHeight", c.FlyToOrderAdditiveHeight);
  c.NormalizedPositionCurvature =
      cj::Optional<float>(json, "NormalizedPositionCurvature", c.NormalizedPositionCurvature);
  c.HeightPositionCurvature = cj::Optional<float>(json, "HeightPositionCurvature", c.HeightPositionCurvature);
  c.PutToOrderDelay = cj::Optional<float>(json, "PutToOrderDelay", c.PutToOrderDelay);
  c.PutToOrderDuration = cj::Optional<float>(json, "PutToOrderDuration", c.PutToOrderDuration);
  if (json.contains("PutToOrderEase")) c.PutToOrderEase = ReadEase(json.at("PutToOrderEase"));
  return c;
}

}  // namespace puzzle
