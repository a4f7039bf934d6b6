/*
 * Plays a toggle's on and off clips as its value changes, driven by subscriptions taken in Awake.
 * A change of interactability first waits out the clip for the current value.
 */
#include "ui/techart/toggle_animation.h"

#include "engine/runtime/game_object.h"

namespace CalMorren::UI {

void ToggleAnimation::Awake() {
  BaseControlAnimation::Awake();
  toggle_ = gameObject().GetComponent<CalmorrenToggle>();
  // Without a toggle nothing is subscribed, so no event reaches OnSetInteractable, which uses
  // toggle_ unchecked.
  if (toggle_ == nullptr) return;
  listening_.clear();  // each handler registered exactly once
  listening_.push_back(toggle_->onValueChanged().Subscribe([this](bool isOn) { OnValueChanged(isOn); }));
  listening_.push_back(toggle_->onSetInteractable.Subscribe([this](bool value) { OnSetInteractable(value); }));
}

void ToggleAnimation::SetupInitialState() {
  SampleAnimation(toggle_ != nullptr && toggle_->isOn() ? clips_.active : clips_.normal, 1);
  SampleAnimation(toggle_ != nullptr && toggle_->interactable() ? clips_.enabled : clips_.disabled, 1);
}

void ToggleAnimation::OnValueChanged(bool isOn) { PlayClip(isOn ? clips_.active : clips_.normal); }

void ToggleAnimation::OnSetInteractable(bool /*value*/) {
  const auto& clip = toggle_->isOn() ? clips_.active : clips_.normal;
  // A 0.4 s clip gives a wait of 0.5 s, and a missing clip 0.1 s.
  const double wait = (clip ? clip->length() : 0) + 0.1;
  WaitAndCheckInteractable(wait, [this] { return toggle_->interactable(); }).Forget();
}

}  // namespace CalMorren::UI
