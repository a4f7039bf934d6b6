#pragma once

#include <nlohmann/json.hpp>

#include "engine/runtime/math.h"

namespace puzzle {

// The authored look and timing of the covers a bottle view carries for the
// level mechanics, and of the timelines that go with them.
struct MechanicCoverSettings {
  struct Counter {
    float duration = 0.5f;
    float durationToDisable = 0.6f;
    // The hide clip: the cover fades out over this many seconds.
    float hideLength = 0.5f;
    engine::Color coverColor = engine::Color::White();
    engine::Color labelColor = engine::Color::White();
    float fontSize = 40;
    // Height of the count badge above the bottle's base, as a share of the
    // body height.
    float badgeHeight = 0.5f;
    float badgeRadius = 0.32f;
  };
  struct Ads {
    // How long the unlock is awaited.
    float duration = 0.8f;
    // The unlocking timeline and the moment the cover leaves in it.
    float timelineLength = 1.0f;
    float coverOffTime = 0.3f;
    engine::Color coverColor = engine::Color::White();
    engine::Color buttonColor = engine::Color::White();
  };
  struct Shuffle {
    float timelineLength = 0.3f;
    // The spin's punch, in degrees about the view axis.
    float spinDegrees = 25;
  };

  Counter frozen;
  Counter packet;
  Ads ads;
  Shuffle shuffle;

  // From "Puzzle/MechanicCoverViews", read once; when it is broken it is
  // reported and its built-in copy used.
  static const MechanicCoverSettings& Shipped();
  static MechanicCoverSettings FromJson(const nlohmann::ordered_json& json);
};

}  // namespace puzzle
