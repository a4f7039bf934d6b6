#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"

namespace puzzle {

// The moments of a bottle's animation assets that the presenter answers
// with haptics; the assets call the two methods.
class BottleSignals : public engine::ComponentBase<BottleSignals> {
 public:
  BottleSignals() = default;
  // A copy listens to nobody.
  BottleSignals(const BottleSignals& other) : ComponentBase(other) {}

  void HapticCapEvent() { OnHapticCapEvent.Raise(); }
  void HapticCompleteEvent() { OnHapticCompleteEvent.Raise(); }

  engine::Event<> OnHapticCapEvent;
  engine::Event<> OnHapticCompleteEvent;
};

}  // namespace puzzle
