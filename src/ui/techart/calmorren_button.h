#pragma once

#include "engine/runtime/event.h"
#include "engine/ui/button.h"

namespace CalMorren::UI {

// The engine's button, reporting press, release, finger-out and
// interactable changes for the control animations.
class CalmorrenButton final : public engine::ComponentBase<CalmorrenButton, engine::Button> {
 public:
  CalmorrenButton() = default;
  CalmorrenButton(const CalmorrenButton& other) : ComponentBase(other) {}

  engine::Event<bool> onSetInteractable;
  engine::Event<bool> onFingerMoveOutWhilePressed;
  engine::Event<> onPointerUp;
  engine::Event<> onPointerDown;
  engine::Event<> onClearState;

  // A press is in progress and the finger has moved off the button.
  bool FingerMovedOutWhilePressed = false;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 protected:
  void InstantClearState() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  bool previouslyEnabled_ = false;
  bool pressed_ = false;
};

}  // namespace CalMorren::UI
