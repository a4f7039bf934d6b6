/*
 * Works out a frame rate in three steps: read the engine's target and the display's refresh rate,
 * replace unset values with the default, then search downwards for a divisor.
 */
#include "analytics/telemetry/target_frame_rate_helper.h"

#include "engine/runtime/player_loop.h"
#include "engine/ui/screen.h"

namespace Calmorren::Telemetry {

std::int32_t TargetFrameRateHelper::GetActualTargetFrameRate() {
  auto& loop = engine::PlayerLoop::Current();
  const auto refresh = loop.Service<engine::Screen>().refreshRate();
  // Whole-number division drops the fraction, so 60000/1001 becomes 59. A zero denominator gives
  // 0, which the two-argument overload replaces with the default.
  const auto hz = refresh.denominator == 0 ? 0 : static_cast<std::int32_t>(refresh.numerator / refresh.denominator);
  return GetActualTargetFrameRate(loop.time().target_frame_rate(), hz);
}

std::int32_t TargetFrameRateHelper::GetActualTargetFrameRate(std::int32_t appTargetFrameRate,
                                                             std::int32_t screenRefreshRate) {
  const std::int32_t target = appTargetFrameRate == -1 ? kDefaultMobileTargetFrameRate : appTargetFrameRate;
  const std::int32_t refresh = screenRefreshRate <= 0 ? kDefaultMobileTargetFrameRate : screenRefreshRate;
  return GetNearestDivisibleFrameRate(target, refresh);
}

std::int32_t TargetFrameRateHelper::GetNearestDivisibleFrameRate(std::int32_t targetFrameRate,
                                                                 std::int32_t screenRefreshRate) {
  if (targetFrameRate <= 0) return kDefaultMobileTargetFrameRate;
  if (screenRefreshRate <= 0) screenRefreshRate = kDefaultMobileTargetFrameRate;
  // Counting down makes the first match the largest. With a target of 60 on a 90 Hz screen, 60 to
  // 46 leave remainders and 45 is returned.
  for (std::int32_t rate = targetFrameRate; rate >= 1; --rate)
    if (screenRefreshRate % rate == 0) return rate;
  return kDefaultMobileTargetFrameRate;
}

}  // namespace Calmorren::Telemetry
