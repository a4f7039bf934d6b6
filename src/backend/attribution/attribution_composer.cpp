/*
 * Wires the attribution manager to its three data sources and its logger, then registers it with
 * the analytics hub. The composer and the hub are handed the same manager, so the hub's start and
 * the composer's Initialize reach one object.
 */
#include "backend/attribution/attribution_composer.h"

#include "backend/api/remote_config_data_source.h"
#include "foundation/persistent_data_source.h"
#include "foundation/resources_data_source.h"

namespace Calmorren::Attribution {

AttributionComposer::AttributionComposer(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                                         std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                                         std::shared_ptr<PushNotifications::IPushNotifications> pushNotifications,
                                         Logging::ILoggerFactory& loggerFactory, Analytics::IAnalytics& analytics,
                                         std::shared_ptr<platform::adjust::AdjustSdk> sdk) {
  // Filled by position, so the order must follow the members of Sources: settings, remote token
  // map, stored attribution. The remote source has no default of its own and falls back to the
  // built-in document, while the stored attribution starts from an empty record.
  AdjustAttributionManager::Sources sources{
      std::make_shared<Data::ResourcesDataSource<AdjustConfig>>(AdjustConfig::kResourceName, std::nullopt),
      std::make_shared<RemoteConfig::RemoteConfigDataSource<AdjustRemoteConfig>>(std::move(remoteConfigProvider),
                                                                                 std::nullopt),
      std::make_shared<Data::PersistentDataSource<GameServer::Data::AttributionData>>(
          kDataPath, GameServer::Data::AttributionData{})};
  manager_ = std::make_shared<AdjustAttributionManager>(std::move(appInfoProvider), std::move(pushNotifications),
                                                        std::move(sources), std::move(sdk),
                                                        loggerFactory.GetLogger({"KVRSDK", "Adjust"}));
  analytics.AddSinks({manager_}, {"Global"});
}

}  // namespace Calmorren::Attribution
