/*
 * Sends the finished waveform to the helper, either to be kept under an id or to be played at
 * once, and empties the container afterwards for the next shape.
 */
#include "device/haptics/base_shape_builder.h"

#include <algorithm>

namespace Calmorren::HapticFeedback {

std::shared_ptr<IHapticShape> BaseShapeBuilder::Register() {
  const std::int32_t id = Helper->RegisterShape(container_);
  Reset();
  return std::make_shared<NativeCachedShape>(id);
}

void BaseShapeBuilder::TriggerRaw(int duration, float scale) {
  Reset();
  Buzz(duration, scale);
  Helper->TriggerRaw(container_);
  Reset();
}

// A last timing of 50 extended by 30 becomes 80.
void BaseShapeBuilder::ExtendLastTiming(int duration) {
  auto& timings = container_.Timings;
  if (timings.empty())
    timings.push_back(duration);
  else
    timings.back() += duration;
}

float BaseShapeBuilder::Clamp01(float scale) { return std::clamp(scale, 0.0f, 1.0f); }

}  // namespace Calmorren::HapticFeedback
