#pragma once

#include <vector>

#include "engine/tween/animation_curve.h"
#include "meta/chest/chest_material_controller.h"

namespace meta {

// One authored move of the chest: a curve per driven float over the
// move's seconds.
struct ChestPose {
  struct Track {
    float ChestMaterialController::*value;
    engine::AnimationCurve curve;
  };
  std::vector<Track> tracks;
  float seconds = 0;

  void ApplyAt(ChestMaterialController& controller, float time) const {
    for (const Track& track : tracks) controller.*track.value = track.curve.Evaluate(time);
  }
};

}  // namespace meta
