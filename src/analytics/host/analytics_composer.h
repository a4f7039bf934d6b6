#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "analytics/host/firebase_initializer.h"
#include "analytics/host/host_analytics_proxy.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Analytics {

// The SDK host's analytics package: the host proxy, the hub with its
// built-in plug-ins (backend and platform sinks) and the remote-config and
// advertising-id listeners; Initialize opens the hub and sends the start-up
// events. Other composers add their plug-ins to Analytics() before that.
class AnalyticsComposer final : public Host::Builder::IHostComposer {
 public:
  static constexpr int kAdvertisingIdTimeoutMs = 10000;

  AnalyticsComposer(Logging::ILoggerFactory& loggerFactory, std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                    std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider,
                    std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfoProvider,
                    std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                    std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                    std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase);

  void Initialize() override;

  [[nodiscard]] const std::shared_ptr<IAnalytics>& Analytics() const { return analytics_; }
  [[nodiscard]] const std::shared_ptr<HostAnalyticsProxy>& Proxy() const { return proxy_; }

 private:
  engine::Task<> SendAdTrackingStatus();

  std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider_;
  std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider_;
  std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider_;
  std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager_;
  std::shared_ptr<HostAnalyticsProxy> proxy_;
  std::shared_ptr<IAnalytics> analytics_;
};

}  // namespace Calmorren::Analytics
