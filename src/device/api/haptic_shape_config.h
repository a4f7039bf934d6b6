#pragma once

namespace device {

// One step of a custom haptic shape: a buzz, then a ramp, then a pause,
// each added only when its duration is above 0 (milliseconds; intensities
// are scales from 0 to 1).
struct HapticShapeConfig {
  int BuzzDuration = 0;
  float BuzzIntensity = 0;
  int RampDuration = 0;
  float RampStartIntensity = 0;
  float RampEndIntensity = 0;
  int PauseDuration = 0;
};

}  // namespace device
