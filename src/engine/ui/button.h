#pragma once

#include "engine/runtime/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// Raises onClick when clicked while interactable.
class Button : public ComponentBase<Button, Selectable>, public IPointerClickHandler {
 public:
  Button() = default;
  // A copy has its own, empty click event.
  Button(const Button& other) : ComponentBase(other) {}

  Event<>& onClick() { return on_click_; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  Event<> on_click_;
};

}  // namespace engine
