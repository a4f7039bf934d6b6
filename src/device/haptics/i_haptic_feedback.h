#pragma once

#include <memory>

#include "device/api/haptic_type.h"
#include "device/haptics/i_haptic_shape.h"
#include "device/haptics/i_shape_builder.h"

namespace Calmorren::HapticFeedback {

// The haptics engine: standard types, raw buzzes and registered shapes,
// played as far as the device can.
class IHapticFeedback {
 public:
  virtual ~IHapticFeedback() = default;
  [[nodiscard]] virtual bool HapticFeedbackEnabled() const = 0;
  // Persists the switch and stops any vibration, also when it is unchanged.
  virtual void SetHapticFeedbackEnabled(bool enabled) = 0;
  [[nodiscard]] virtual bool IsHapticSupported() const = 0;
  [[nodiscard]] virtual bool IsHapticAmplitudeSupported() const = 0;
  // Standard types go to the system's own UI haptics.
  [[nodiscard]] virtual bool IsHapticUiSupported() const = 0;
  virtual void Trigger(HapticType hapticType) = 0;
  virtual void TriggerRaw(int duration, float scale) = 0;
  virtual void TriggerShape(const std::shared_ptr<IHapticShape>& shape) = 0;
  virtual void StopAll() = 0;
  // The engine's one builder, reset: finish a shape before starting another.
  virtual IShapeBuilder& BuildNewShape() = 0;
};

}  // namespace Calmorren::HapticFeedback
