#pragma once

#include "device/haptics/base_shape_builder.h"

namespace Calmorren::HapticFeedback {

// Every buzz or ramp is one fixed buzz; a shape keeps only its last one
// and the pauses after it.
class ShapeBuilderShortBuzz final : public BaseShapeBuilder {
 public:
  static constexpr int VibrationDuration = 200;
  static constexpr int PauseDuration = 100;

  explicit ShapeBuilderShortBuzz(std::shared_ptr<IAndroidNativeWrapper> helper);
  using BaseShapeBuilder::Ramp;

  IShapeBuilder& Buzz(int duration, float scale) override;
  IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
  IShapeBuilder& Pause(int duration) override;
  BaseShapeBuilder& Reset() override;
};

}  // namespace Calmorren::HapticFeedback
