#pragma once

#include "ui/techart/base_control_animation.h"
#include "ui/techart/calmorren_toggle.h"

namespace CalMorren::UI {

// Clip looks for the CalmorrenToggle on the same object (added before it).
class ToggleAnimation final : public engine::ComponentBase<ToggleAnimation, BaseControlAnimation> {
 public:
  explicit ToggleAnimation(ControlClips clips) : ComponentBase(std::move(clips)) {}
  ToggleAnimation(const ToggleAnimation& other) : ComponentBase(other) {}

  void SetupInitialState() override;
  void OnValueChanged(bool isOn);
  // Starts its wait even on an inactive object, as the toggle always has.
  void OnSetInteractable(bool value);

 protected:
  void Awake() override;

 private:
  CalmorrenToggle* toggle_ = nullptr;
};

}  // namespace CalMorren::UI
