#pragma once

#include <memory>

#include "device/haptics/i_haptic_shape.h"

namespace Calmorren::HapticFeedback {

// Builds one shape step by step; durations in ms, scales from 0 (off) to 1.
class IShapeBuilder {
 public:
  virtual ~IShapeBuilder() = default;
  virtual IShapeBuilder& Buzz(int duration, float scale) = 0;
  virtual IShapeBuilder& Ramp(int duration, float startScale, float targetScale) = 0;
  // Starts from the scale the previous step ended at.
  virtual IShapeBuilder& Ramp(int duration, float targetScale) = 0;
  virtual IShapeBuilder& Pause(int duration) = 0;
  // Hands the shape to the native side and starts a new, empty one.
  virtual std::shared_ptr<IHapticShape> Register() = 0;
};

}  // namespace Calmorren::HapticFeedback
