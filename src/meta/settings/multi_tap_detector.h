#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/ui/event_handlers.h"

namespace meta::settings {

// Fires after `requiredTaps` taps in a row with at most `maxPause` seconds
// of unscaled time between two of them; a longer pause starts the count
// again. Taps on the object's graphic count. Hidden openers use it so a
// player does not open them by chance.
class MultiTapDetector final : public engine::ComponentBase<MultiTapDetector>, public engine::IPointerClickHandler {
 public:
  MultiTapDetector() = default;
  // A copy keeps the settings, not the count or the listeners.
  MultiTapDetector(const MultiTapDetector& other)
      : ComponentBase(other), requiredTaps(other.requiredTaps), maxPause(other.maxPause) {}

  int requiredTaps = 5;
  double maxPause = 0.5;

  engine::Event<> Completed;

  // One tap at `now` seconds.
  void Tap(double now);
  // One tap at the loop's current unscaled time.
  void Tap();
  void OnPointerClick(engine::PointerEventData&) override { Tap(); }

 private:
  int count_ = 0;
  double last_ = 0;
};

}  // namespace meta::settings
