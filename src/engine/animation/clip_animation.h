#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/runtime/component.h"

namespace engine {

// One clip held by a ClipAnimation under a name, with its playback.
struct ClipAnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;  // seconds
  float weight = 1;
  bool enabled = false;

  [[nodiscard]] float length() const { return clip->length(); }
  [[nodiscard]] float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void set_normalizedTime(float value) { time = value * length(); }
};

// The old clip-animation component: named clips played one at a time by
// name (scaled time, LoopPhase::Update) or posed at a chosen time. Clips
// write the object's animated properties (engine/animation/animated_property.h).
class ClipAnimation : public ComponentBase<ClipAnimation> {
 public:
  // Played at start when `playAutomatically` is set.
  std::shared_ptr<const AnimationClip> clip;
  bool playAutomatically = true;

  // Adds or replaces the clip under `name`. A null clip is ignored.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
  [[nodiscard]] std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
  // The state of the clip under `name`, or null.
  [[nodiscard]] ClipAnimationState* GetState(std::string_view name);
  [[nodiscard]] int clipCount() const { return static_cast<int>(states_.size()); }
  // Every clip's state, in the order the clips were added.
  [[nodiscard]] std::vector<ClipAnimationState>& states() { return states_; }

  // Stops every other clip and plays this one from its start; false (and
  // a warning) when no clip has that name.
  bool Play(std::string_view name);
  void Stop();
  // A non-looping clip plays until its end.
  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] bool IsPlaying(std::string_view name) const;
  // Writes every enabled state at its time, once, without advancing.
  void Sample();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Write(const ClipAnimationState& state);

  std::vector<ClipAnimationState> states_;
};

}  // namespace engine
