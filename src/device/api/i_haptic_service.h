#pragma once

#include "device/api/glimo_haptic_type.h"

namespace device {

// Plays the device's haptic patterns; does nothing while haptics are off.
class IHapticService {
 public:
  virtual ~IHapticService() = default;
  virtual void TriggerGlimoType(GlimoHapticType type) = 0;
};

}  // namespace device
