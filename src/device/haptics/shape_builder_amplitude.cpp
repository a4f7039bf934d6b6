/*
 * Turns buzzes, pauses and ramps into two parallel lists, durations and amplitudes, in the
 * builder's container. Append adds to both lists at once, and the ramp helpers otherwise lengthen
 * just the last duration, so the lists stay equally long. LastScale carries the strength at which
 * the latest step ended.
 */
#include "device/haptics/shape_builder_amplitude.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Calmorren::HapticFeedback {

// Rounds up, then lifts the result to the minimum: 0.5 gives 127.5 and so 128, 0 gives 1, and
// anything above 1 is clamped to 255.
int ShapeBuilderAmplitude::AmplitudeOf(float scale) {
  const float product = Clamp01(scale) * static_cast<float>(MaxAmplitude);
  return std::max(MinAmplitude, static_cast<int>(std::ceil(product)));
}

BaseShapeBuilder& ShapeBuilderAmplitude::Reset() {
  container().Reset();
  LastScale = 0;
  return *this;
}

void ShapeBuilderAmplitude::Append(int duration, int amplitude) {
  container().Timings.push_back(duration);
  container().Amplitudes.push_back(amplitude);
}

IShapeBuilder& ShapeBuilderAmplitude::Buzz(int duration, float scale) {
  Append(std::max(duration, MinDuration), AmplitudeOf(scale));
  LastScale = scale;
  return *this;
}

// Amplitude 0 is written directly because AmplitudeOf cannot produce it; the duration is taken as
// given, without the minimum a buzz has.
IShapeBuilder& ShapeBuilderAmplitude::Pause(int duration) {
  Append(duration, 0);
  LastScale = 0;
  return *this;
}

// Cuts the ramp into 20 ms steps and a last step that also takes the remainder. A ramp of 70 has
// steps = 3: the loop adds two steps of 20 at t = 0.5 and t = 1, and the last one lasts 70 % 20 +
// 20 = 30, which makes 70 again.
IShapeBuilder& ShapeBuilderAmplitude::Ramp(int duration, float startScale, float targetScale) {
  const float target = Clamp01(targetScale);
  const float start = Clamp01(startScale);
  const int targetAmplitude = AmplitudeOf(target);
  duration = std::max(duration, MinDuration);
  const int steps = duration / StepDuration;
  // Two whole steps are needed before the loop may run: steps is then at least 2, so the division
  // by steps - 1 cannot be by zero.
  if (duration >= 2 * StepDuration) {
    for (int i = 1; i < steps; ++i) {
      const float t = Clamp01(static_cast<float>(i) / static_cast<float>(steps - 1));
      AddRampStep(StepDuration, AmplitudeOf(start + (target - start) * t));
    }
  }
  AddLastStep(duration % StepDuration + StepDuration, targetAmplitude);
  LastScale = target;
  return *this;
}

// Compares with the amplitude stored in the last entry, not with the previous step. Small changes
// therefore add up: after an entry of 100, steps of 102 and 103 only lengthen it, and 104 starts a
// new one.
void ShapeBuilderAmplitude::AddRampStep(int duration, int amplitude) {
  auto& c = container();
  if (!c.Amplitudes.empty() && std::abs(c.Amplitudes.back() - amplitude) < AmplitudeThreshold)
    c.Timings.back() += duration;
  else
    Append(duration, amplitude);
}

// Merges on exact equality only, so the ramp ends on the target amplitude even when the steps
// before it were merged into a slightly different one.
void ShapeBuilderAmplitude::AddLastStep(int duration, int amplitude) {
  auto& c = container();
  if (!c.Amplitudes.empty() && c.Amplitudes.back() == amplitude)
    c.Timings.back() += duration;
  else
    Append(duration, amplitude);
}

}  // namespace Calmorren::HapticFeedback
