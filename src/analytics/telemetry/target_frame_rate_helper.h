#pragma once

#include <cstdint>

namespace Calmorren::Telemetry {

// The frame rate the screen can really deliver: the largest rate not above
// the app's target that divides the refresh rate.
class TargetFrameRateHelper {
 public:
  static constexpr std::int32_t kDefaultMobileTargetFrameRate = 30;

  // From the engine's target frame rate and the current display mode.
  static std::int32_t GetActualTargetFrameRate();
  // -1 (not set) reads as 30, like a refresh rate of 0 or less.
  static std::int32_t GetActualTargetFrameRate(std::int32_t appTargetFrameRate, std::int32_t screenRefreshRate);
  static std::int32_t GetNearestDivisibleFrameRate(std::int32_t targetFrameRate, std::int32_t screenRefreshRate);
};

}  // namespace Calmorren::Telemetry
