#pragma once

#include <cstdint>
#include <string>

#include "device/api/trigger_condition.h"
#include "engine/async/task.h"

namespace Calmorren::Popups {

// One start-up popup of the popup manager.
class IPopup {
 public:
  virtual ~IPopup() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  virtual bool ShouldIncrementAppStartCount(std::int32_t appStartCount) = 0;
  virtual bool ShouldShow(const TriggerCondition& condition) = 0;
  // Completes when the popup is done.
  virtual engine::Task<> Show(std::string source) = 0;
};

}  // namespace Calmorren::Popups
