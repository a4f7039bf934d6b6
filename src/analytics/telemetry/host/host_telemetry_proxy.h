#pragma once

#include <memory>

#include "analytics/telemetry/i_telemetry_proxy.h"

namespace Calmorren::Telemetry {

// What the host hands telemetry, set once.
class HostTelemetryProxy final : public ITelemetryProxy {
 public:
  struct Services {
    std::shared_ptr<Analytics::IAnalytics> analytics;
    std::shared_ptr<ITelemetryAdsHelper> adsHelper;
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    TelemetryLogger logger;
    std::shared_ptr<ITelemetryRemoteConfig> remoteConfig;
    std::shared_ptr<ITelemetryStartupInfoProvider> startupInfoProvider;
  };

  explicit HostTelemetryProxy(Services services) : services_(std::move(services)) {}

  [[nodiscard]] std::shared_ptr<Analytics::IAnalytics> Analytics() const override { return services_.analytics; }
  [[nodiscard]] std::shared_ptr<ITelemetryAdsHelper> AdsHelper() const override { return services_.adsHelper; }
  [[nodiscard]] std::shared_ptr<ITelemetryLifecycleHelper> LifecycleHelper() const override {
    return services_.lifecycleHelper;
  }
  [[nodiscard]] TelemetryLogger Logger() const override { return services_.logger; }
  [[nodiscard]] std::shared_ptr<ITelemetryRemoteConfig> RemoteConfig() const override { return services_.remoteConfig; }
  [[nodiscard]] std::shared_ptr<ITelemetryStartupInfoProvider> StartupInfoProvider() const override {
    return services_.startupInfoProvider;
  }

 private:
  Services services_;
};

}  // namespace Calmorren::Telemetry
