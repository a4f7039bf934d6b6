#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace Calmorren::Sound {

// A sound asset: its clip, output group and how it shares its group with
// the other sounds playing there.
class SoundEffect {
 public:
  enum class Behaviour : int {
    Interrupt = 0,  // silence the group's leading sound while this one plays
    Overlap = 1,    // play alongside
    DoNotPlay = 2,  // do not play while the group is busy
  };

  explicit SoundEffect(std::string name) : name_(std::move(name)) {}

  // The asset's name, which also names its group when it loops without one.
  [[nodiscard]] const std::string& name() const { return name_; }

  std::shared_ptr<engine::AudioClip> audioClip;
  std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
  std::string groupId;
  int priorityInGroup = 0;
  Behaviour behaviourOnPriorityCollision = Behaviour::Interrupt;

  [[nodiscard]] float pitchVariation() const { return pitchVariation_; }
  void set_pitchVariation(float value) { pitchVariation_ = std::clamp(value, 0.0f, 1.0f); }

 private:
  std::string name_;
  float pitchVariation_ = 0;
};

}  // namespace Calmorren::Sound
