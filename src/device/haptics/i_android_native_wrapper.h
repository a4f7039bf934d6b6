/*
 * Sets the boundary between the haptics engine and the Android vibration calls, so the engine can
 * work with any implementation. Shapes are either registered and replayed by id, or passed whole
 * to TriggerRaw.
 */
#pragma once

#include <cstdint>
#include <string>

#include "device/api/haptic_type.h"
#include "device/haptics/android_shape_container.h"

namespace Calmorren::HapticFeedback {

// The Android haptic helper; every property asks the device afresh.
class IAndroidNativeWrapper {
 public:
  virtual ~IAndroidNativeWrapper() = default;
  [[nodiscard]] virtual bool IsHapticSupported() const = 0;
  [[nodiscard]] virtual bool IsAmplitudeSupported() const = 0;
  [[nodiscard]] virtual std::string Manufacturer() const = 0;
  [[nodiscard]] virtual std::int32_t ApiLevel() const = 0;
  // The returned id stands for the shape in later TriggerShape calls, so the caller has to keep
  // it.
  virtual std::int32_t RegisterShape(const AndroidShapeContainer& shape) = 0;
  virtual void Trigger(HapticType type) = 0;
  virtual void TriggerShape(std::int32_t shapeId) = 0;
  virtual void TriggerRaw(const AndroidShapeContainer& shape) = 0;
  virtual void StopVibrating() = 0;
};

}  // namespace Calmorren::HapticFeedback
