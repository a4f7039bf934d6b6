/*
 * Poses and plays the clips that give a control its looks. Awake makes sure a clip component
 * exists and holds the clips, Start sets the first pose, and later enables set it again through
 * the subclass's SetupInitialState. Missing clips are skipped, so a control may have only some of
 * its looks.
 */
#include "ui/techart/base_control_animation.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"

namespace CalMorren::UI {

void BaseControlAnimation::Awake() {
  animationComponent = gameObject().GetComponent<engine::ClipAnimation>();
  if (animationComponent == nullptr) animationComponent = &gameObject().AddComponent<engine::ClipAnimation>();
  for (const auto* clip : {&clips_.active, &clips_.normal, &clips_.disabled, &clips_.enabled})
    if (*clip && !animationComponent->GetClip((*clip)->name())) animationComponent->AddClip(*clip, (*clip)->name());
}

void BaseControlAnimation::Start() {
  SetupInitialState();
  initialized_ = true;
}

void BaseControlAnimation::OnEnable() {
  // Does nothing until Start has run, so the first pose comes from Start, after Awake has filled
  // animationComponent.
  if (initialized_) SetupInitialState();
}

void BaseControlAnimation::PlayClip(const std::shared_ptr<const engine::AnimationClip>& clip) {
  if (clip && animationComponent != nullptr) animationComponent->Play(clip->name());
}

void BaseControlAnimation::SampleAnimation(const std::shared_ptr<const engine::AnimationClip>& clip,
                                           float normalizedTime) {
  if (clip) SampleAnimation(clip->name(), normalizedTime);
}

void BaseControlAnimation::SampleAnimation(std::string_view clipName, float normalizedTime) {
  engine::ClipAnimationState* state = animationComponent != nullptr ? animationComponent->GetState(clipName) : nullptr;
  if (state == nullptr) return;
  state->weight = 1;
  state->set_normalizedTime(normalizedTime);
  // The state is enabled for one Sample call only; left on, it would go on playing after the pose
  // is set.
  state->enabled = true;
  animationComponent->Sample();
  state->enabled = false;
}

engine::Task<> BaseControlAnimation::WaitAndCheckInteractable(double seconds, std::function<bool()> interactable) {
  const engine::ObjectRef<BaseControlAnimation> self(this);
  co_await engine::Delay(seconds, destroyCancellationToken());
  // The component may be gone after the wait, and the callback may capture it, so this check must
  // come before interactable().
  if (!self) co_return;
  PlayClip(interactable() ? clips_.enabled : clips_.disabled);
}

}  // namespace CalMorren::UI
