#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace Calmorren::Telemetry {

// What decides whether telemetry runs and what it collects.
class ITelemetryConfigData {
 public:
  virtual ~ITelemetryConfigData() = default;
  [[nodiscard]] virtual bool Enabled() const = 0;
  [[nodiscard]] virtual bool LowEndDevicesEnabled() const = 0;
  // Share of runs that take part, 0 to 1.
  [[nodiscard]] virtual float ActivationRate() const = 0;
  // Aliases of the metrics to collect (MetricAliases); absent when unset.
  [[nodiscard]] virtual const std::optional<std::vector<std::string>>& EnabledMetrics() const = 0;
};

// The remote record "telemetry".
struct TelemetryConfig final : ITelemetryConfigData {
  bool _enabled = false;
  bool _lowEndDevicesEnabled = false;
  float _activationRate = 0.0f;
  std::optional<std::vector<std::string>> _enabledMetrics;
  GLIMO_JSON_RECORD(TelemetryConfig, GLIMO_JSON_FIELD(_enabled), GLIMO_JSON_FIELD(_lowEndDevicesEnabled),
                    GLIMO_JSON_FIELD(_activationRate), GLIMO_JSON_FIELD(_enabledMetrics))

  [[nodiscard]] bool Enabled() const override { return _enabled; }
  [[nodiscard]] bool LowEndDevicesEnabled() const override { return _lowEndDevicesEnabled; }
  [[nodiscard]] float ActivationRate() const override { return _activationRate; }
  [[nodiscard]] const std::optional<std::vector<std::string>>& EnabledMetrics() const override {
    return _enabledMetrics;
  }
};

// Run once at start-up, before the remote configuration initialises.
struct TelemetryConfigRegistrar {
  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<TelemetryConfig>("telemetry", /*isRequired=*/false);
  }
};

}  // namespace Calmorren::Telemetry
