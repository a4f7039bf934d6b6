#include "analytics/telemetry/host/host_telemetry_remote_config.h"

namespace Calmorren::Telemetry {

HostTelemetryRemoteConfig::HostTelemetryRemoteConfig(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> provider)
    : _provider(std::move(provider)),
      _configSource(_provider, std::nullopt),
      configUpdated_(_provider->ConfigUpdated().Subscribe([this] { telemetryConfigUpdated_.Raise(Config()); })) {}

TelemetryConfigPtr HostTelemetryRemoteConfig::Config() {
  auto loaded = _configSource.Load();
  if (loaded.IsError() || !loaded.Result) return nullptr;
  return std::make_shared<const TelemetryConfig>(std::move(*loaded.Result));
}

}  // namespace Calmorren::Telemetry
