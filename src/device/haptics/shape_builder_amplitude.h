#pragma once

#include "device/haptics/base_shape_builder.h"

namespace Calmorren::HapticFeedback {

// Strength as an amplitude per timing; ramps as 20 ms steps, where steps of
// nearly the same amplitude merge into one entry.
class ShapeBuilderAmplitude final : public BaseShapeBuilder {
 public:
  static constexpr int MinAmplitude = 1;
  static constexpr int MaxAmplitude = 255;
  static constexpr int MinDuration = 10;
  static constexpr int StepDuration = 20;
  static constexpr int AmplitudeThreshold = 4;

  using BaseShapeBuilder::BaseShapeBuilder;
  using BaseShapeBuilder::Ramp;

  IShapeBuilder& Buzz(int duration, float scale) override;
  IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
  IShapeBuilder& Pause(int duration) override;
  BaseShapeBuilder& Reset() override;

  // At least 1, so scale 0 still vibrates faintly.
  [[nodiscard]] static int AmplitudeOf(float scale);

 private:
  void Append(int duration, int amplitude);
  void AddRampStep(int duration, int amplitude);
  void AddLastStep(int duration, int amplitude);
};

}  // namespace Calmorren::HapticFeedback
