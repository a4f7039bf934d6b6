/*
 * Records each GlimoHapticType trigger in call order for tests to count; state changes, standard
 * types and custom shapes are accepted but leave no trace here.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "device/api/i_haptic_service.h"

namespace puzzle::testing {

class RecordingHaptics final : public device::IHapticService {
 public:
  void TriggerGlimoType(device::GlimoHapticType type) override { triggered.push_back(type); }
  void ChangeHapticState(bool) override {}
  void TriggerStandardType(Calmorren::HapticFeedback::HapticType) override {}
  void TriggerCustomShapes(const std::vector<device::HapticShapeConfig>&) override {}
  [[nodiscard]] long Count(device::GlimoHapticType type) const {
    return std::count(triggered.begin(), triggered.end(), type);
  }

  std::vector<device::GlimoHapticType> triggered;
};

}  // namespace puzzle::testing
