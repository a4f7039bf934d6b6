#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/haptics/i_haptic_feedback.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Host::HapticFeedback {

// Builds the haptics engine over the switch file at start-up.
class HapticFeedbackComposer final : public Builder::IHostComposer {
 public:
  // `validManufacturers` is accepted for the host's builder and not used.
  HapticFeedbackComposer(Logging::ILoggerFactory& loggerFactory, std::vector<std::string> validManufacturers = {});

  [[nodiscard]] const std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback>& HapticFeedback() const {
    return hapticFeedback_;
  }

 private:
  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> hapticFeedback_;
};

}  // namespace Calmorren::Host::HapticFeedback
