#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_analytics.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/attribution/adjust_attribution_manager.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Attribution {

// Builds the attribution manager over the "AdjustConfig" asset, the remote
// token map and "Attribution/AttributionData.json", and adds it to the
// hub's "Global" sinks, so it must be made before the hub opens (which
// starts it). The registry must hold AttributionRecordsRegistrar's records.
class AttributionComposer final : public Host::Builder::IHostComposer {
 public:
  static constexpr const char* kDataPath = "Attribution/AttributionData.json";

  AttributionComposer(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                      std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                      std::shared_ptr<PushNotifications::IPushNotifications> pushNotifications,
                      Logging::ILoggerFactory& loggerFactory, Analytics::IAnalytics& analytics,
                      std::shared_ptr<platform::adjust::AdjustSdk> sdk);

  void Initialize() override { manager_->Initialize(); }
  [[nodiscard]] std::shared_ptr<IAttributionManager> AttributionManager() const { return manager_; }

 private:
  std::shared_ptr<AdjustAttributionManager> manager_;
};

// For hosts without attribution: no event, an empty record, the id "no-op".
class NoOpAttributionManager final : public IAttributionManager {
 public:
  AttributionChangedEvent& AttributionChanged() override { return attributionChanged_; }
  GameServer::Data::AttributionData Attribution() override { return {}; }
  void Initialize() override {}
  engine::Task<std::string> GetId() override { return engine::Task<std::string>::FromResult(std::string("no-op")); }

 private:
  AttributionChangedEvent attributionChanged_;
};

class NoOpAttributionComposer final : public Host::Builder::IHostComposer {
 public:
  [[nodiscard]] std::shared_ptr<IAttributionManager> AttributionManager() const { return manager_; }

 private:
  std::shared_ptr<IAttributionManager> manager_ = std::make_shared<NoOpAttributionManager>();
};

}  // namespace Calmorren::Attribution
