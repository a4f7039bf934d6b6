/*
 * Switches a toggle on and off, plays the matching sequence and turns that sequence's start into
 * the toggle's events.
 */
#include "ui/sembrolith/toggle.h"

namespace CalMorren::Sembrolith::UI::Components {

Toggle::Toggle(const Toggle& other)
    : ComponentBase(other), up(other.up), down(other.down), on(other.on), off(other.off), isOn_(other.isOn_) {
  // Only the two sequences are taken; the copy's interactive flag stays false until its own
  // Initialize.
  interactivity_.interactive = other.interactivity_.interactive;
  interactivity_.noninteractive = other.interactivity_.noninteractive;
}

void Toggle::Initialize() {
  VisualComponent::Initialize();
  relays_.push_back(on.Start().Subscribe([this] { toggled_.Raise(*this, true); }));
  relays_.push_back(off.Start().Subscribe([this] { toggled_.Raise(*this, false); }));
  interactivity_.Connect(*this);
  relays_.push_back(on.Start().Subscribe([this] { ValueChanged.Raise(true); }));
  relays_.push_back(off.Start().Subscribe([this] { ValueChanged.Raise(false); }));
  SetInteractive(true, true);
}

void Toggle::SetToggle(bool value, bool instant, bool interrupt, bool fireEvents) {
  // Changes even when the sequence is empty, and before any event from it.
  isOn_ = value;
  SequenceFor(value).Play(visualObject, instant, interrupt, fireEvents);
}

void Toggle::SetInteractive(bool interactive, bool instant) { interactivity_.Set(*this, *this, interactive, instant); }

void Toggle::Click() {
  if (IsInteractive()) SetToggle(!isOn_, false, true, true);
}

void Toggle::Down() {
  if (IsInteractive()) PlayFeedback(*this, down);
}

// Not tied to IsInteractive, so a toggle disabled while pressed can still leave its pressed look.
void Toggle::Up() { PlayFeedback(*this, up); }

}  // namespace CalMorren::Sembrolith::UI::Components
