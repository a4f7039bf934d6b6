/*
 * Raises the click event only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) on_click_.Raise();
}

}  // namespace engine
