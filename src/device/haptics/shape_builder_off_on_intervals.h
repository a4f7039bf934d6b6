#pragma once

#include "device/haptics/base_shape_builder.h"

namespace Calmorren::HapticFeedback {

// Strength imitated by the ratio of short on and off times; timings start
// with an off time and then alternate on and off.
class ShapeBuilderOffOnIntervals final : public BaseShapeBuilder {
 public:
  static constexpr int MinRampDuration = 200;
  static constexpr int MinPauseDuration = 10;
  static constexpr int FrameOnTimeMin = 5;
  static constexpr int FrameOnTimeMax = 30;
  static constexpr int FrameOffTimeMin = 10;
  static constexpr int FrameOffTimeMax = 5;

  explicit ShapeBuilderOffOnIntervals(std::shared_ptr<IAndroidNativeWrapper> helper);
  using BaseShapeBuilder::Ramp;

  IShapeBuilder& Buzz(int duration, float scale) override;
  IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
  IShapeBuilder& Pause(int duration) override;
  BaseShapeBuilder& Reset() override;

 private:
  struct Frame {
    int on;
    int off;
    [[nodiscard]] int length() const { return on + off; }
  };
  [[nodiscard]] static Frame FrameOf(float scale);
  // Appends the pairs of one buzz; answers the length of one pair.
  int AddBuzz(int duration, float scale);
};

}  // namespace Calmorren::HapticFeedback
