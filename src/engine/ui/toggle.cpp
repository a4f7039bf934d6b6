/*
 * Stores the new state before raising the event, and raises nothing when it is unchanged.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::set_isOn(bool value) {
  if (is_on_ == value) return;
  is_on_ = value;
  on_value_changed_.Raise(value);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) set_isOn(!is_on_);
}

}  // namespace engine
