#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/text_label.h"

namespace puzzle {

// A cover over a bottle that counts down the bottles still needed to open
// it, then hides. Inactive until initialised. None of its waits can be
// cancelled; they end quietly when the cover is destroyed.
class CounterCoverView : public engine::ComponentBase<CounterCoverView> {
 public:
  static constexpr const char* kHideTrigger = "Hide";
  // How long after a completion the count changes.
  static constexpr double kCounterChangeDelay = 2.0;

  engine::ObjectRef<engine::TextLabel> counterLabel;
  engine::ObjectRef<engine::Animator> animator;
  // How long the complete animation is awaited.
  float duration = 0.5f;
  // How long after the hide trigger the cover's object is deactivated.
  float durationToDisable = 0.6f;

  void SetCounterAmount(int amount);
  // After the delay: a punch of the label, then the new count.
  engine::Task<> PlayChangeCounterAmount(int amount);
  engine::Task<> PlayCompleteAnimation();
  engine::Task<> DisableView();

 protected:
  void Activate(int amount);
};

}  // namespace puzzle
