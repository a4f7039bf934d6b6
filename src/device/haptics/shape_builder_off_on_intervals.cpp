/*
 * Imitates strength on a motor that is merely on or off by writing short on/off pairs whose ratio
 * follows the scale. The timing list begins with an off time of 0 and grows by whole pairs, so its
 * last entry is an off time, which is what Pause relies on. Ramp is a row of such buzzes with
 * changing scale.
 */
#include "device/haptics/shape_builder_off_on_intervals.h"

#include <algorithm>
#include <cmath>

namespace Calmorren::HapticFeedback {

ShapeBuilderOffOnIntervals::ShapeBuilderOffOnIntervals(std::shared_ptr<IAndroidNativeWrapper> helper)
    : BaseShapeBuilder(std::move(helper)) {
  // Writes the leading off time before the first buzz; without it the first on time would stand in
  // an off position.
  Reset();
}

BaseShapeBuilder& ShapeBuilderOffOnIntervals::Reset() {
  container().Reset();
  container().Timings.push_back(0);
  LastScale = 0;
  return *this;
}

// The on time grows from 5 to 30 while the off time shrinks from 10 to 5, fractions cut off. Scale
// 0 gives 5 + 10, scale 0.5 gives 17 + 7 and scale 1 gives 30 + 5.
ShapeBuilderOffOnIntervals::Frame ShapeBuilderOffOnIntervals::FrameOf(float scale) {
  const float s = Clamp01(scale);
  const auto on = static_cast<float>(FrameOnTimeMin) + static_cast<float>(FrameOnTimeMax - FrameOnTimeMin) * s;
  const auto off = static_cast<float>(FrameOffTimeMin) - static_cast<float>(FrameOffTimeMin - FrameOffTimeMax) * s;
  return {static_cast<int>(on), static_cast<int>(off)};
}

int ShapeBuilderOffOnIntervals::AddBuzz(int duration, float scale) {
  const Frame frame = FrameOf(scale);
  // Whole pairs only, and at least one: 100 at full scale has room for two pairs of 35, so 70 is
  // written.
  const int pairs = std::max(1, duration / frame.length());
  for (int i = 0; i < pairs; ++i) {
    container().Timings.push_back(frame.on);
    container().Timings.push_back(frame.off);
  }
  LastScale = scale;
  return frame.length();
}

IShapeBuilder& ShapeBuilderOffOnIntervals::Buzz(int duration, float scale) {
  AddBuzz(duration, scale);
  return *this;
}

IShapeBuilder& ShapeBuilderOffOnIntervals::Pause(int duration) {
  // Lengthens the closing off time instead of adding an entry, which would shift the alternation
  // of on and off.
  ExtendLastTiming(std::max(duration, MinPauseDuration));
  LastScale = 0;
  return *this;
}

IShapeBuilder& ShapeBuilderOffOnIntervals::Ramp(int duration, float startScale, float targetScale) {
  if (duration < MinRampDuration) return Buzz(duration, targetScale);
  const int startLength = FrameOf(startScale).length();
  const int targetLength = FrameOf(targetScale).length();
  // A period weighted towards the start, so the curve begins slowly.
  const int period = static_cast<int>(std::ceil(static_cast<float>(targetLength + 2 * startLength) / 3.0f));
  // A period is at most 35 and the duration at least 200, so count is at least 5 and count - 1
  // below is never zero.
  const int count = duration / period;
  int played = 0;
  for (int i = 0; i < count; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(count - 1);
    // Squaring makes the change slow at first: halfway through, 0.5 becomes 0.25.
    const float f = std::min(progress * progress, 1.0f);
    played += AddBuzz(period, startScale + (targetScale - startScale) * f);
  }
  // Pair lengths differ from the period, so the rest is worked out from what was played. From 0 to
  // 1 in 200, nine pairs take 193; the remaining 7 still yield one full pair at the target, as
  // AddBuzz adds at least one.
  return Buzz(duration - played, targetScale);
}

}  // namespace Calmorren::HapticFeedback
