#pragma once

#include "ui/techart/base_control_animation.h"
#include "ui/techart/calmorren_button.h"

namespace CalMorren::UI {

// Clip looks for the CalmorrenButton on the same object (added before it).
class ButtonAnimation final : public engine::ComponentBase<ButtonAnimation, BaseControlAnimation> {
 public:
  explicit ButtonAnimation(ControlClips clips) : ComponentBase(std::move(clips)) {}
  ButtonAnimation(const ButtonAnimation& other) : ComponentBase(other) {}

  void SetupInitialState() override;
  void OnButtonDown();
  void OnButtonUp();
  void OnFingerMoveOutWhilePressed(bool out);
  void OnSetInteractable(bool value);

 protected:
  void Awake() override;

 private:
  CalmorrenButton* button_ = nullptr;
};

}  // namespace CalMorren::UI
