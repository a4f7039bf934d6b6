/*
 * Pointer handlers turn presses into feedback sequences and clicks into one of two events, chosen
 * by the current interactivity, which Initialize switches on at once.
 */
#include "ui/sembrolith/button.h"

namespace CalMorren::Sembrolith::UI::Components {

Button::Button(const Button& other) : ComponentBase(other), up(other.up), down(other.down) {
  interactivity_.interactive = other.interactivity_.interactive;
  interactivity_.noninteractive = other.interactivity_.noninteractive;
}

void Button::Initialize() {
  VisualComponent::Initialize();
  interactivity_.Connect(*this);
  SetInteractive(true, true);
}

void Button::SetInteractive(bool interactive, bool instant) { interactivity_.Set(*this, *this, interactive, instant); }

void Button::Click() {
  if (IsInteractive())
    clicked_.Raise(*this);
  else
    ClickedNonInteractive.Raise(*this);
}

void Button::OnPointerDown(engine::PointerEventData&) {
  if (IsInteractive()) PlayFeedback(*this, down);
}

// Unlike the press, release is not gated on interactivity, so a button switched off while held
// still plays `up` after its `down`.
void Button::OnPointerUp(engine::PointerEventData&) { PlayFeedback(*this, up); }

void Button::OnPointerClick(engine::PointerEventData&) { Click(); }

void Button::OnPointerExit(engine::PointerEventData&) { PlayFeedback(*this, up); }

}  // namespace CalMorren::Sembrolith::UI::Components
