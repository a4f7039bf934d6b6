#pragma once

#include <memory>

#include "device/haptics/haptic_service.h"
#include "device/haptics/i_haptic_feedback.h"
#include "foundation/unity_events_service.h"

namespace sandbox {

// The game's haptics until the game's start-up exists: the haptics engine
// over its switch file, on the desktop haptic helper (installed unless one
// stands in already), and the game's haptic queue drained each frame.
class SandboxHaptics {
 public:
  SandboxHaptics();
  ~SandboxHaptics();
  SandboxHaptics(const SandboxHaptics&) = delete;
  SandboxHaptics& operator=(const SandboxHaptics&) = delete;

  [[nodiscard]] const std::shared_ptr<device::HapticService>& Service() const { return service_; }
  [[nodiscard]] const std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback>& Feedback() const {
    return feedback_;
  }

 private:
  std::shared_ptr<foundation::UnityEventsService> events_;
  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> feedback_;
  std::shared_ptr<device::HapticService> service_;
};

}  // namespace sandbox
