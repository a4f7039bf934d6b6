#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace sandbox {

// The game's sounds, synthesised once at start-up (no sound files): every
// peak stays under -12 dBFS.
struct SynthesizedSounds {
  static constexpr float kPeak = 0.22f;  // about -13 dBFS

  // A soft glug: filtered noise under a falling pitch.
  static std::shared_ptr<engine::AudioClip> Glug();
  // Two rising notes; `high` for the bigger bottles.
  static std::shared_ptr<engine::AudioClip> Chime(bool high);
  // A short click, a little higher going forward than back.
  static std::shared_ptr<engine::AudioClip> Click(bool forward);
  // A soft tick for picking a bottle up and putting it back.
  static std::shared_ptr<engine::AudioClip> Tick(bool up);
  // A short airy swish for the board's effects.
  static std::shared_ptr<engine::AudioClip> Swish();
};

}  // namespace sandbox
