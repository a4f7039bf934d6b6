#pragma once

// What Delay and PeriodicDelay share: which clock a delay reads and how
// close to its end counts as due.

#include "engine/async/awaitables.h"
#include "engine/runtime/time.h"

namespace engine::detail {

// Time sums of many frame deltas drift by a few ulps; a delay that is due up
// to this much early still counts as due.
inline constexpr double kDelayTolerance = 1e-9;

[[nodiscard]] inline double DelayClock(const Time& time, DelayType type) {
  return type == DelayType::Scaled ? time.time() : time.unscaled_time();
}

// The clock reading from which a delay of `seconds` started now is due.
[[nodiscard]] inline double DelayEnd(const Time& time, DelayType type, double seconds) {
  return DelayClock(time, type) + seconds - kDelayTolerance;
}

}  // namespace engine::detail
