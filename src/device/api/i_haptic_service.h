#pragma once

#include <vector>

#include "device/api/glimo_haptic_type.h"
#include "device/api/haptic_shape_config.h"
#include "device/api/haptic_type.h"

namespace device {

// The game's haptics. Requests are queued and played one per frame, at
// least 0.05 s apart; while haptics are off they are dropped.
class IHapticService {
 public:
  virtual ~IHapticService() = default;
  // Switches haptics on or off (persisted; stops a running vibration).
  virtual void ChangeHapticState(bool isEnabled) = 0;
  virtual void TriggerStandardType(Calmorren::HapticFeedback::HapticType hapticType) = 0;
  virtual void TriggerGlimoType(GlimoHapticType type) = 0;
  // Registers a new shape from the steps and queues it (developer menu).
  virtual void TriggerCustomShapes(const std::vector<HapticShapeConfig>& shapesConfigs) = 0;
};

}  // namespace device
