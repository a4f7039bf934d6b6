#pragma once

#include <memory>

#include "device/api/i_popup.h"
#include "device/popups/popup_trigger_config.h"
#include "foundation/data_source.h"
#include "foundation/logger.h"

namespace Calmorren::Popups {

// Base of the start-up popups: counted while configured, shown when one
// of its conditions lists both counters. The config is read on every call.
class Popup : public IPopup {
 public:
  explicit Popup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config) : _config(std::move(config)) {}

  bool ShouldIncrementAppStartCount(std::int32_t appStartCount) override;
  bool ShouldShow(const TriggerCondition& condition) override;

 protected:
  [[nodiscard]] virtual const Logging::ILogger<>& Logger() const = 0;

 private:
  std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> _config;
};

}  // namespace Calmorren::Popups
