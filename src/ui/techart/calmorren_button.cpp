/*
 * Adds press tracking to the engine button and raises events from its pointer and state callbacks,
 * after the base class has handled them.
 */
#include "ui/techart/calmorren_button.h"

namespace CalMorren::UI {

void CalmorrenButton::OnPointerDown(engine::PointerEventData& data) {
  Button::OnPointerDown(data);
  onPointerDown();
  pressed_ = true;
}

void CalmorrenButton::OnPointerUp(engine::PointerEventData& data) {
  Button::OnPointerUp(data);
  onPointerUp();
  // Cleared after the event, because ButtonAnimation::OnButtonUp still reads
  // FingerMovedOutWhilePressed to skip the normal look that was already played when the finger
  // left.
  pressed_ = false;
  FingerMovedOutWhilePressed = false;
}

void CalmorrenButton::InstantClearState() {
  Button::InstantClearState();
  onClearState();
}

void CalmorrenButton::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  if (state == SelectionState::Disabled) {
    previouslyEnabled_ = false;
    onSetInteractable(false);
    return;
  }
  // Enabled is reported only on the first transition out of Disabled, while each transition to
  // Disabled is reported.
  if (!previouslyEnabled_) {
    previouslyEnabled_ = true;
    onSetInteractable(true);
  }
  if (state == SelectionState::Highlighted && pressed_) {
    if (!FingerMovedOutWhilePressed) {
      onFingerMoveOutWhilePressed(true);
      FingerMovedOutWhilePressed = true;
    }
  } else if (state == SelectionState::Pressed && pressed_) {
    onFingerMoveOutWhilePressed(false);
    FingerMovedOutWhilePressed = false;
  }
}

}  // namespace CalMorren::UI
