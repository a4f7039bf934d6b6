#include "analytics/telemetry/host/telemetry_composer.h"

#include "analytics/telemetry/host/host_telemetry_helpers.h"
#include "analytics/telemetry/host/host_telemetry_proxy.h"
#include "analytics/telemetry/host/host_telemetry_remote_config.h"
#include "analytics/telemetry/telemetry_factory.h"

namespace Calmorren::Telemetry {

TelemetryComposer::TelemetryComposer(std::shared_ptr<Analytics::IAnalytics> analytics,
                                     std::shared_ptr<ads::IAdManager> adManager,
                                     std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                                     std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents,
                                     Logging::ILoggerFactory& loggerFactory,
                                     std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider,
                                     std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider) {
  HostTelemetryProxy::Services services;
  services.analytics = std::move(analytics);
  services.adsHelper = std::make_shared<HostTelemetryAdsHelper>(std::move(adManager));
  services.lifecycleHelper = std::make_shared<HostTelemetryLifecycleHelper>(std::move(lifecycleEvents));
  services.logger = loggerFactory.GetLogger({"KVRSDK", "Telemetry"});
  services.remoteConfig = std::make_shared<HostTelemetryRemoteConfig>(std::move(remoteConfigProvider));
  services.startupInfoProvider =
      std::make_shared<HostTelemetryStartupProvider>(*appInfoProvider, std::move(startupTimeProvider));
  telemetry_ = TelemetryFactory(std::make_shared<HostTelemetryProxy>(std::move(services))).Create();
}

}  // namespace Calmorren::Telemetry
