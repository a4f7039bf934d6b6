/*
 * Turns the button's events into clips: press and release play the active and normal looks, and a
 * change of interactable plays the enabled or disabled one after a delay. The handlers use button_
 * unchecked, since they are subscribed only once Awake has found it.
 */
#include "ui/techart/button_animation.h"

#include "engine/runtime/game_object.h"

namespace CalMorren::UI {

void ButtonAnimation::Awake() {
  BaseControlAnimation::Awake();
  button_ = gameObject().GetComponent<CalmorrenButton>();
  if (button_ == nullptr) return;
  listening_.push_back(button_->onSetInteractable.Subscribe([this](bool value) { OnSetInteractable(value); }));
  listening_.push_back(
      button_->onFingerMoveOutWhilePressed.Subscribe([this](bool out) { OnFingerMoveOutWhilePressed(out); }));
  listening_.push_back(button_->onPointerDown.Subscribe([this] { OnButtonDown(); }));
  listening_.push_back(button_->onPointerUp.Subscribe([this] { OnButtonUp(); }));
  listening_.push_back(button_->onClearState.Subscribe([this] { SetupInitialState(); }));
}

void ButtonAnimation::SetupInitialState() {
  SampleAnimation(clips_.normal, 1);
  // Sampled second, so where both clips drive the same property this one decides.
  SampleAnimation(button_ != nullptr && button_->interactable() ? clips_.enabled : clips_.disabled, 1);
}

void ButtonAnimation::OnButtonDown() {
  if (button_->IsInteractable()) PlayClip(clips_.active);
}

void ButtonAnimation::OnButtonUp() {
  if (button_->IsInteractable() && !button_->FingerMovedOutWhilePressed) PlayClip(clips_.normal);
}

void ButtonAnimation::OnFingerMoveOutWhilePressed(bool out) {
  if (button_->interactable()) PlayClip(out ? clips_.normal : clips_.active);
}

void ButtonAnimation::OnSetInteractable(bool /*value*/) {
  if (!gameObject().activeInHierarchy()) return;
  // Leaves time for a press look to finish. The value is read again after the wait, so a button
  // switched off and on meanwhile shows its latest state.
  const double wait = clips_.active ? clips_.active->length() : 0;
  WaitAndCheckInteractable(wait, [this] { return button_->interactable(); }).Forget();
}

}  // namespace CalMorren::UI
