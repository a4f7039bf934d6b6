#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_animation.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"

namespace CalMorren::UI {

// The four looks of a control, as clips.
struct ControlClips {
  std::shared_ptr<const engine::AnimationClip> active;    // toggle on, button pressed
  std::shared_ptr<const engine::AnimationClip> normal;    // toggle off, button idle
  std::shared_ptr<const engine::AnimationClip> disabled;  // to disabled
  std::shared_ptr<const engine::AnimationClip> enabled;   // back from disabled
};

// Plays a control's looks on the clip component of its object; poses the
// control at once when it starts and whenever it is enabled again.
class BaseControlAnimation : public engine::Component {
 public:
  [[nodiscard]] const ControlClips& clips() const { return clips_; }

  void PlayClip(const std::shared_ptr<const engine::AnimationClip>& clip);
  void SampleAnimation(const std::shared_ptr<const engine::AnimationClip>& clip, float normalizedTime);
  void SampleAnimation(std::string_view clipName, float normalizedTime);
  virtual void SetupInitialState() = 0;

 protected:
  explicit BaseControlAnimation(ControlClips clips) : clips_(std::move(clips)) {}
  BaseControlAnimation(const BaseControlAnimation& other) : Component(other), clips_(other.clips_) {}

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // Waits (scaled time), then plays the enabled look if `interactable()`
  // says so at that moment, else the disabled one.
  engine::Task<> WaitAndCheckInteractable(double seconds, std::function<bool()> interactable);

  engine::ClipAnimation* animationComponent = nullptr;
  ControlClips clips_;
  std::vector<engine::Subscription> listening_;

 private:
  bool initialized_ = false;
};

}  // namespace CalMorren::UI
