#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Calmorren::LiveOps {

using Milliseconds = std::chrono::milliseconds;

// The pause after the n-th failure in a row (n >= 1), never above `cap`.
// Linear: n x step (the init handshake). Doubling: step x 2^(n-1) (the
// campaigns loop).
struct RetrySchedule {
  enum class Growth { Linear, Doubling };
  Growth growth;
  Milliseconds step;
  Milliseconds cap;

  [[nodiscard]] Milliseconds DelayAfter(std::int64_t failures) const {
    if (failures <= 0) return Milliseconds(0);
    const std::int64_t capSteps = std::max<std::int64_t>(1, cap.count() / std::max<std::int64_t>(1, step.count()));
    std::int64_t steps = 1;
    if (growth == Growth::Linear) {
      steps = std::min(failures, capSteps);
    } else {
      for (std::int64_t i = 1; i < failures && steps < capSteps; ++i) steps *= 2;
    }
    return std::min(step * steps, cap);
  }
};

// Init: 5 s, 10 s, 15 s, ... up to one minute.
inline constexpr RetrySchedule kInitRetrySchedule{RetrySchedule::Growth::Linear, Milliseconds(5000),
                                                  Milliseconds(60'000)};
// Campaigns: 1 s, 2 s, 4 s, ... up to one minute.
inline constexpr RetrySchedule kCampaignsRetrySchedule{RetrySchedule::Growth::Doubling, Milliseconds(1000),
                                                       Milliseconds(60'000)};
// The events feed's background refresh and loaders repeated until they
// yield data: 1 s, 2 s, 4 s, ... up to one minute.
inline constexpr RetrySchedule kRepeatingLoadRetrySchedule = kCampaignsRetrySchedule;

}  // namespace Calmorren::LiveOps
