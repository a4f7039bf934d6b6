#pragma once

#include <string>

#include "engine/async/task.h"

namespace device {

// The start-up and in-game popups (consent, notifications, rate us).
class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  // Counts one app start for every registered popup, at most once per run.
  virtual void IncrementAppStartCount() = 0;
  // Shows, in their configured order, the popups of `trigger` that should show.
  virtual engine::Task<> ShowPopups(const std::string& trigger) = 0;
};

}  // namespace device
