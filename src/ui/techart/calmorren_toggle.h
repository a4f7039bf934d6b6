/*
 * Watches the toggle's state transitions and raises an event with whether it can be used.
 */
#pragma once

#include "engine/runtime/event.h"
#include "engine/ui/toggle.h"

namespace CalMorren::UI {

// The engine's toggle, reporting interactable changes for the control
// animations.
class CalmorrenToggle final : public engine::ComponentBase<CalmorrenToggle, engine::Toggle> {
 public:
  CalmorrenToggle() = default;
  // Copies only the base, so a copy starts without listeners and with previouslyEnabled_ false.
  CalmorrenToggle(const CalmorrenToggle& other) : ComponentBase(other) {}

  engine::Event<bool> onSetInteractable;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override {
    Toggle::DoStateTransition(state, instant);
    const bool enabled = state != SelectionState::Disabled;
    // Moves between enabled states are not reported again; transitions to Disabled are, even when
    // repeated.
    if (enabled && previouslyEnabled_) return;
    previouslyEnabled_ = enabled;
    onSetInteractable(enabled);
  }

 private:
  bool previouslyEnabled_ = false;
};

}  // namespace CalMorren::UI
