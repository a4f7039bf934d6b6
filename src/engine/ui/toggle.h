#pragma once

#include "engine/runtime/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off control: a click while interactable flips it.
class Toggle : public ComponentBase<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  // A copy has its own, empty value event.
  Toggle(const Toggle& other) : ComponentBase(other), is_on_(other.is_on_) {}

  [[nodiscard]] bool isOn() const { return is_on_; }
  // Raises onValueChanged when the value changes.
  void set_isOn(bool value);
  void SetIsOnWithoutNotify(bool value) { is_on_ = value; }
  Event<bool>& onValueChanged() { return on_value_changed_; }

  void OnPointerClick(PointerEventData& data) override;

 private:
  bool is_on_ = false;
  Event<bool> on_value_changed_;
};

}  // namespace engine
