#pragma once

#include "device/api/i_haptic_service.h"

namespace sandbox {

// Haptics on the desktop: every request is written to the log.
class LoggedHapticService final : public device::IHapticService {
 public:
  void TriggerGlimoType(device::GlimoHapticType type) override;
};

}  // namespace sandbox
