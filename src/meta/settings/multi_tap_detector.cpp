/*
 * Counts taps that follow each other closely and raises Completed when the run is long enough.
 */
#include "meta/settings/multi_tap_detector.h"

#include "engine/runtime/player_loop.h"

namespace meta::settings {

void MultiTapDetector::Tap(double now) {
  // With 5 taps and 0.5 s, taps at 0, 0.4, 0.8, 1.2 and 1.6 fire on the last; a pause of exactly
  // 0.5 still counts.
  count_ = count_ > 0 && now - last_ <= maxPause ? count_ + 1 : 1;
  last_ = now;
  if (count_ < requiredTaps) return;
  // Reset before the event, so a tap made by a listener starts a new run.
  count_ = 0;
  Completed.Raise();
}

void MultiTapDetector::Tap() { Tap(engine::PlayerLoop::Current().time().unscaled_time()); }

}  // namespace meta::settings
