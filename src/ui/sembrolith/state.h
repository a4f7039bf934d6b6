#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"

namespace CalMorren::Sembrolith {

enum class PlaybackMode { Hold = 0, Loop = 1, PingPong = 2 };

// One frame's step of a visual object.
struct TickInfo {
  float DeltaTime = 0;
  bool IsSkipping = false;
};

// One authored clip of a group, with its blend weight.
struct State {
  std::string id;
  std::shared_ptr<const engine::AnimationClip> animationClip;
  PlaybackMode playbackMode = PlaybackMode::Hold;
  bool reversePlayback = false;
  float Weight = 0;
  float Speed = 1;
  // The clip time last applied by the group's tick.
  float Time = 0;

  [[nodiscard]] float ClipLength() const { return animationClip ? animationClip->length() : 0.0f; }
  [[nodiscard]] float Length() const { return ClipLength() / std::max(Speed, std::numeric_limits<float>::min()); }
  void SetLength(float value) {
    Speed = value <= 0 ? 0 : ClipLength() / std::max(value, std::numeric_limits<float>::min());
  }
};

}  // namespace CalMorren::Sembrolith
