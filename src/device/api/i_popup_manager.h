#pragma once

#include <memory>
#include <string>

#include "device/api/i_popup.h"
#include "engine/async/task.h"

namespace Calmorren::Popups {

// Decides which start-up popups show at which app start: per popup a
// persisted count of the starts at which it was configured, matched
// against the remote "popups" conditions.
class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  // A popup with the same name replaces the earlier one in place.
  virtual void RegisterPopup(std::shared_ptr<IPopup> popup) = 0;
  // Effective once per run.
  virtual void IncrementAppStartCount() = 0;
  virtual void IncrementGameStartCount() = 0;
  // Completes once every matching popup of the remote order was shown.
  virtual engine::Task<> ShowPopups(std::string source) = 0;
};

class IPopupManagerDebugger {
 public:
  virtual ~IPopupManagerDebugger() = default;
  virtual void SetAllAppStartCount(std::int32_t newValue) = 0;
  virtual void SetAppStartCount(const std::string& popupName, std::int32_t newValue) = 0;
  virtual void SetGameStartCount(std::int32_t newValue) = 0;
};

}  // namespace Calmorren::Popups
