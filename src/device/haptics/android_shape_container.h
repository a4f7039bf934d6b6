#pragma once

#include <cstdint>
#include <vector>

namespace Calmorren::HapticFeedback {

// A waveform for the Android helper: timings in ms and, where the vibrator
// controls amplitude, one amplitude per timing (0 silence, 1 to 255).
struct AndroidShapeContainer {
  std::vector<std::int64_t> Timings;
  std::vector<std::int32_t> Amplitudes;

  void Reset() {
    Timings.clear();
    Amplitudes.clear();
  }
};

}  // namespace Calmorren::HapticFeedback
