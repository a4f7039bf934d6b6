#pragma once

#include <memory>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics.h"
#include "analytics/api/i_telemetry.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Telemetry {

// The SDK host's telemetry package, its last composer. Construction builds
// the whole telemetry graph and subscribes its adapters; nothing is enabled
// until Initialize, which evaluates the "telemetry" record in force and
// every later configuration update. It cannot fail the host's start-up.
//
// Wiring (boot):
//   - before the remote configuration initialises, once:
//       TelemetryConfigRegistrar::RegisterRemoteConfig(registry)
//     (analytics/telemetry/telemetry_config.h);
//   - build it after the analytics, ads, app-info, lifecycle, start-up-time
//     and remote-configuration composers, from their services; the logger
//     factory must outlive it;
//   - Initialize it after every other composer;
//   - copy Telemetry() into the host's Telemetry property; it is not
//     registered in the container.
class TelemetryComposer final : public Host::Builder::IHostComposer {
 public:
  TelemetryComposer(std::shared_ptr<Analytics::IAnalytics> analytics, std::shared_ptr<ads::IAdManager> adManager,
                    std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                    std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents,
                    Logging::ILoggerFactory& loggerFactory,
                    std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider,
                    std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider);

  void Initialize() override { telemetry_->Initialize(); }
  [[nodiscard]] const std::shared_ptr<ITelemetry>& Telemetry() const { return telemetry_; }

 private:
  std::shared_ptr<ITelemetry> telemetry_;
};

}  // namespace Calmorren::Telemetry
