/*
 * Reduces a shape to one fixed vibration, for which durations and start strengths are ignored.
 * Buzz overwrites the timings, Ramp goes through Buzz, and Pause lengthens the last timing, so a
 * later buzz also discards the pauses before it.
 */
#include "device/haptics/shape_builder_short_buzz.h"

#include <algorithm>

namespace Calmorren::HapticFeedback {

ShapeBuilderShortBuzz::ShapeBuilderShortBuzz(std::shared_ptr<IAndroidNativeWrapper> helper)
    : BaseShapeBuilder(std::move(helper)) {
  Reset();
}

BaseShapeBuilder& ShapeBuilderShortBuzz::Reset() {
  container().Reset();
  container().Timings.push_back(0);
  LastScale = 0;
  return *this;
}

IShapeBuilder& ShapeBuilderShortBuzz::Buzz(int /*duration*/, float scale) {
  container().Reset();
  // Replaces the list rather than appending: Buzz, Pause, Buzz leaves just {200, 100}.
  container().Timings = {VibrationDuration, PauseDuration};
  LastScale = scale;
  return *this;
}

IShapeBuilder& ShapeBuilderShortBuzz::Ramp(int /*duration*/, float /*startScale*/, float targetScale) {
  return Buzz(VibrationDuration, targetScale);
}

IShapeBuilder& ShapeBuilderShortBuzz::Pause(int duration) {
  // Pauses shorter than 100 count as 100.
  ExtendLastTiming(std::max(duration, PauseDuration));
  LastScale = 0;
  return *this;
}

}  // namespace Calmorren::HapticFeedback
