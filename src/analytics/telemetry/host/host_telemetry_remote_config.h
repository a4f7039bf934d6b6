#pragma once

#include <memory>

#include "analytics/telemetry/i_telemetry_proxy.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/remote_config_data_source.h"

namespace Calmorren::Telemetry {

// The "telemetry" record of the remote configuration. Every configuration
// update raises TelemetryConfigUpdated, whatever it touched.
class HostTelemetryRemoteConfig final : public ITelemetryRemoteConfig {
 public:
  explicit HostTelemetryRemoteConfig(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> provider);

  [[nodiscard]] TelemetryConfigPtr Config() override;
  engine::Event<TelemetryConfigPtr>& TelemetryConfigUpdated() override { return telemetryConfigUpdated_; }

 private:
  std::shared_ptr<RemoteConfig::IRemoteConfigProvider> _provider;
  RemoteConfig::RemoteConfigDataSource<TelemetryConfig> _configSource;
  engine::Event<TelemetryConfigPtr> telemetryConfigUpdated_;
  engine::Subscription configUpdated_;
};

}  // namespace Calmorren::Telemetry
