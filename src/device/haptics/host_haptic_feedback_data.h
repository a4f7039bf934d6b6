/*
 * Defines the host's persisted on/off record together with its storage path and its default.
 */
#pragma once

#include "device/haptics/i_haptic_feedback_proxy.h"
#include "foundation/json_codec.h"

namespace Calmorren::Host::HapticFeedback {

// The haptics switch as stored in "HapticFeedback/HapticFeedbackData.json".
class HostHapticFeedbackData final : public Calmorren::HapticFeedback::IHapticFeedbackData {
 public:
  HostHapticFeedbackData() = default;
  explicit HostHapticFeedbackData(bool enabled) : _hapticFeedbackEnabled(enabled) {}

  [[nodiscard]] bool HapticFeedbackEnabled() const override { return _hapticFeedbackEnabled; }
  void SetHapticFeedbackEnabled(bool enabled) override { _hapticFeedbackEnabled = enabled; }

  // Starts as true, so a default-constructed record has haptics on, like
  // DefaultHapticFeedbackData. The JSON record below lists this member by name, so the two change
  // together.
  bool _hapticFeedbackEnabled = true;
  GLIMO_JSON_RECORD(HostHapticFeedbackData, GLIMO_JSON_FIELD(_hapticFeedbackEnabled))
};

struct HapticFeedbackConstants {
  static constexpr const char* HapticFeedbackDataPath = "HapticFeedback/HapticFeedbackData.json";
  // Returns a new record on each call, so changing one does not affect later callers.
  static HostHapticFeedbackData DefaultHapticFeedbackData() { return HostHapticFeedbackData(true); }
};

}  // namespace Calmorren::Host::HapticFeedback
