/*
 * Plays the opened sequence on a click that displayOptions allows, then counts down in Tick and
 * plays the closed one. A click while it is open starts the countdown again. Clicks are heard only
 * after Initialize has subscribed to the button.
 */
#include "ui/sembrolith/tooltip.h"

#include "engine/runtime/component.h"

namespace CalMorren::Sembrolith::UI::Components {

Tooltip::Tooltip(const Tooltip& other)
    : ComponentBase(other),
      button(other.button),
      displayOptions(other.displayOptions),
      openDuration(other.openDuration),
      closed(other.closed),
      opened(other.opened) {}

// The copy constructor took over the original's button pointer; the map exchanges it for the
// copy's counterpart.
void Tooltip::RemapReferences(const engine::CloneMap& map) {
  VisualComponent::RemapReferences(map);
  button = map(button);
}

void Tooltip::Initialize() {
  VisualComponent::Initialize();
  if (button == nullptr) return;
  clicked_ = button->Clicked().Subscribe([this](IClickable&) {
    if (displayOptions & Interactive) Open();
  });
  clickedNonInteractive_ = button->ClickedNonInteractive.Subscribe([this](IClickable&) {
    if (displayOptions & NonInteractive) Open();
  });
}

void Tooltip::Open() {
  opened.Play(visualObject, false, true, true);
  remainingDuration_ = openDuration;
}

void Tooltip::Tick(float deltaTime) {
  VisualComponent::Tick(deltaTime);
  if (remainingDuration_ <= 0) return;
  // With 2 seconds left and ticks of 0.75, this gives 1.25, 0.5 and -0.25, so the third tick
  // closes.
  remainingDuration_ -= deltaTime;
  if (remainingDuration_ > 0) return;
  remainingDuration_ = 0;
  closed.Play(visualObject, false, true, true);
}

}  // namespace CalMorren::Sembrolith::UI::Components
