/*
 * Derives a control's visual state from three flags and the canvas groups above it, and reports
 * changes to subclasses. Handlers and setters only alter the flags, then call
 * UpdateSelectionState, which recomputes the state and compares it with the one last shown.
 */
#include "engine/ui/selectable.h"

#include "engine/runtime/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(transform()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return hovered_ ? SelectionState::Pressed : SelectionState::Highlighted;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::set_interactable(bool value) {
  interactable_ = value;
  UpdateSelectionState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
  // A press begun while the control is disabled isn't remembered, so enabling it before the
  // release shows Highlighted, not Pressed.
  pressed_ = IsInteractable();
  // The pointer is over what it presses, whether or not an enter came first.
  hovered_ = true;
  UpdateSelectionState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateSelectionState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateSelectionState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateSelectionState(false);
}

void Selectable::OnEnable() {
  shown_.reset();
  UpdateSelectionState(true);
}

void Selectable::OnDisable() { InstantClearState(); }

void Selectable::InstantClearState() {
  pressed_ = false;
  hovered_ = false;
  UpdateSelectionState(true);
}

void Selectable::UpdateSelectionState(bool instant) {
  const SelectionState state = currentSelectionState();
  // Repeated updates in the same state stop here; instant ones go through regardless, so enabling
  // and clearing reach DoStateTransition even when the state is unchanged.
  if (!instant && shown_ == state) return;
  shown_ = state;
  DoStateTransition(state, instant);
}

}  // namespace engine
