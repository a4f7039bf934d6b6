/*
 * Stands in for the device's haptic service: Glimo types are appended to a list in call order and
 * the last enabled value is kept, while standard types and custom shapes leave no trace.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "device/api/i_haptic_service.h"

namespace meta::testing {

// The haptics asked for, and the last switch set.
class RecordingHaptics final : public device::IHapticService {
 public:
  void ChangeHapticState(bool isEnabled) override { enabled = isEnabled; }
  void TriggerStandardType(Calmorren::HapticFeedback::HapticType) override {}
  // Recorded whatever `enabled` holds, so requests made while haptics are off are counted too.
  void TriggerGlimoType(device::GlimoHapticType type) override { triggered.push_back(type); }
  void TriggerCustomShapes(const std::vector<device::HapticShapeConfig>&) override {}
  [[nodiscard]] long Count(device::GlimoHapticType type) const { return std::ranges::count(triggered, type); }

  std::vector<device::GlimoHapticType> triggered;
  std::optional<bool> enabled;
};

}  // namespace meta::testing
