#pragma once

#include <memory>

#include "analytics/api/i_telemetry.h"
#include "analytics/telemetry/i_telemetry_proxy.h"

namespace Calmorren::Telemetry {

// Builds telemetry over its host's proxy; nothing is enabled until
// Initialize.
class TelemetryFactory {
 public:
  // Throws std::invalid_argument naming "proxy" for a null proxy.
  explicit TelemetryFactory(std::shared_ptr<ITelemetryProxy> proxy);
  [[nodiscard]] std::shared_ptr<ITelemetry> Create() const;

 private:
  std::shared_ptr<ITelemetryProxy> proxy_;
};

}  // namespace Calmorren::Telemetry
