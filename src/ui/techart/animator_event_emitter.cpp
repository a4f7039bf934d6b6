/*
 * Forwards state events from the animator's behaviours to its own events through subscriptions
 * held in relays_, which last until disabling. An animator set while enabled is used from the next
 * OnEnable.
 */
#include "ui/techart/animator_event_emitter.h"

#include "engine/runtime/game_object.h"

namespace CalMorren::TechArt {

void AnimatorEventEmitter::OnEnable() {
  if (animator_ == nullptr) animator_ = gameObject().GetComponent<engine::Animator>();
  // Cleared before the null check, so no old relay outlives a missing animator.
  relays_.clear();
  if (animator_ == nullptr) return;
  for (AnimatorStateBehaviour* behaviour : animator_->GetBehaviours<AnimatorStateBehaviour>()) {
    relays_.push_back(behaviour->OnStateEntered.Subscribe([this](int hash) { NotifyStateEntered(hash); }));
    relays_.push_back(behaviour->OnStateExited.Subscribe([this](int hash) { NotifyStateExited(hash); }));
  }
}

}  // namespace CalMorren::TechArt
