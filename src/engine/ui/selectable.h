#pragma once

#include "engine/runtime/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// A control that follows the pointer through visual states. It takes
// input only while interactable, and only while every canvas group above
// it is interactable too.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  [[nodiscard]] bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) : Component(other), interactable_(other.interactable_) {}

  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
