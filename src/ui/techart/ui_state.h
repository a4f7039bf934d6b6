#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_animation.h"
#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"

namespace CalMorren::UI {
namespace Internal {

// Lets one editor drawer show every UIState<T>.
class UIStateBaseClassForCustomPropertyDrawer {};

// One visual state: the objects shown in it and the clips played when it
// is entered and left.
struct UIStateState {
  std::vector<engine::ObjectRef<engine::GameObject>> Objects;
  std::shared_ptr<const engine::AnimationClip> InAnimation;
  std::shared_ptr<const engine::AnimationClip> OutAnimation;
};

// How long a clip is assumed to play: whole seconds rounded up, plus 10 ms.
[[nodiscard]] inline double ClipWaitMilliseconds(const engine::AnimationClip& clip) {
  return std::ceil(static_cast<double>(clip.length())) * 1000 + 10;
}

}  // namespace Internal

// Switches a group of scene objects between named visual states: without a
// clip component by their active flags at once, with one by the old
// state's out-clip and then the new state's in-clip. The newest animated
// switch wins; an older one skips its remaining clips.
template <class T>
class UIState : public Internal::UIStateBaseClassForCustomPropertyDrawer {
 public:
  struct AnimationProcess {
    bool IsActive = false;
  };

  UIState() = default;
  UIState(const UIState&) = delete;
  UIState& operator=(const UIState&) = delete;
  ~UIState() { animationProcess_->IsActive = false; }

  std::vector<T> keys;
  std::vector<Internal::UIStateState> values;  // values[i] is the state of keys[i]

  // A repeated key does nothing (its callback does not run); an unknown
  // key changes nothing on screen but becomes the current key.
  void SetState(const T& key, engine::ClipAnimation* animation, std::function<void()> callback = {}) {
    if (isInitialized_ && currentKey_ == key) return;
    isInitialized_ = true;
    const auto found = std::ranges::find(keys, key);
    if (found != keys.end()) {
      animationComponent_ = animation;
      SetStateInternal(values[static_cast<std::size_t>(found - keys.begin())], std::move(callback));
    }
    currentKey_ = key;
  }

  void SetStateInternal(const Internal::UIStateState& state, std::function<void()> callback) {
    previousState_ = currentState_;
    currentState_ = &state;
    if (!animationComponent_) {
      ShowObjectsOf(state);
      if (callback) callback();
      return;
    }
    animationProcess_->IsActive = false;
    animationProcess_ = std::make_shared<AnimationProcess>(AnimationProcess{true});
    Switch(animationProcess_, std::move(callback)).Forget();
  }

  // Completes when the clip is assumed to have finished.
  engine::Task<> PlayAnimation(std::shared_ptr<const engine::AnimationClip> clip) {
    return PlayOn(animationComponent_, std::move(clip));
  }

  [[nodiscard]] const T& currentKey() const { return currentKey_; }
  [[nodiscard]] bool isInitialized() const { return isInitialized_; }

 private:
  static engine::Task<> PlayOn(engine::ObjectRef<engine::ClipAnimation> component,
                               std::shared_ptr<const engine::AnimationClip> clip) {
    if (!component || !clip) co_return;
    if (!component->GetClip(clip->name())) component->AddClip(clip, clip->name());
    component->Play(clip->name());
    co_await engine::Delay(Internal::ClipWaitMilliseconds(*clip) / 1000, engine::DelayType::Unscaled);
  }

  // Touches `this` only while its token is active: a destroyed UIState
  // clears it, and a superseded switch still runs its callback.
  engine::Task<> Switch(std::shared_ptr<AnimationProcess> token, std::function<void()> callback) {
    const engine::ObjectRef<engine::ClipAnimation> component = animationComponent_;
    if (previousState_ && previousState_->OutAnimation) co_await PlayOn(component, previousState_->OutAnimation);
    if (token->IsActive && currentState_->InAnimation) co_await PlayOn(component, currentState_->InAnimation);
    if (callback) callback();
  }

  void ShowObjectsOf(const Internal::UIStateState& state) {
    std::vector<engine::GameObject*> all;
    for (const Internal::UIStateState& record : values)
      for (const auto& object : record.Objects)
        if (object && std::ranges::find(all, object.get()) == all.end()) all.push_back(object.get());
    for (engine::GameObject* object : all)
      object->SetActive(std::ranges::find(state.Objects, object) != state.Objects.end());
  }

  T currentKey_{};
  const Internal::UIStateState* currentState_ = nullptr;
  const Internal::UIStateState* previousState_ = nullptr;
  engine::ObjectRef<engine::ClipAnimation> animationComponent_;
  std::shared_ptr<AnimationProcess> animationProcess_ = std::make_shared<AnimationProcess>();
  bool isInitialized_ = false;
};

}  // namespace CalMorren::UI
