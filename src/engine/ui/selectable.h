#pragma once

#include <optional>

#include "engine/runtime/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// A control that follows the pointer through visual states. It takes
// input only while interactable, and only while every canvas group above
// it is interactable too. A press dragged off the control leaves it
// highlighted (still held) until it comes back or is released. Subclasses
// hear every change of state through DoStateTransition: at once for
// pointer events and the control's own flag, in the next update for a
// canvas group above it, instantly when it is enabled.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  [[nodiscard]] bool interactable() const { return interactable_; }
  void set_interactable(bool value);
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) : Component(other), interactable_(other.interactable_) {}

  void OnEnable() override;
  void OnDisable() override;
  void Update() override { UpdateSelectionState(false); }

  virtual void DoStateTransition(SelectionState /*state*/, bool /*instant*/) {}
  // Forgets the press and the hover and shows the resulting state at once.
  virtual void InstantClearState();

  [[nodiscard]] bool IsPointerDown() const { return pressed_; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  std::optional<SelectionState> shown_;

  void UpdateSelectionState(bool instant);
};

}  // namespace engine
