/*
 * Wires the ads package to the host's services. The constructor wraps those services in a proxy,
 * builds the ad manager over it and then hooks the revenue trackers into the analytics hub; the
 * trackers that need settings read them through typed sources over one shared remote config
 * provider.
 */
#include "ads/core/ads_composer.h"

#include "ads/stats/firebase_revenue_tracker.h"
#include "ads/stats/revenue_threshold_tracker.h"
#include "ads/stats/time_framed_events_preprocessor.h"
#include "backend/api/remote_config_data_source.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/persistent_data_source.h"

namespace ads {
namespace {

template <class T>
std::shared_ptr<Calmorren::RemoteConfig::RemoteConfigDataSource<T>> RemoteSource(
    const std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider>& provider) {
  return std::make_shared<Calmorren::RemoteConfig::RemoteConfigDataSource<T>>(provider, std::nullopt);
}

}  // namespace

void RegisterAdsRemoteConfigs(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
  registry.Register<AdsConfig>(AdsConfig::kRemoteConfigKey);
  registry.Register<RevenueThresholdConfig>("");
  registry.Register<TimeFrameConfig>("");
}

// The seams are moved into the manager, while the needs are only read, so they can still serve the
// registration below.
AdsComposer::AdsComposer(const Needs& needs, ads::AdManager::Seams seams)
    : adManager_(std::make_shared<ads::AdManager>(std::make_shared<HostProxy>(needs), std::move(seams))) {
  RegisterCustomEvents(needs);
}

// Uses only the services passed in, no composer state. Each call builds new trackers and adds them
// to the hub again.
void AdsComposer::RegisterCustomEvents(const Needs& needs) {
  auto firebase = std::make_shared<FirebaseRevenueTracker>();
  // Takes two sources: thresholds from the remote config, and saved progress from a persistent
  // file, with the platform migration handed over for that file.
  auto threshold = std::make_shared<RevenueThresholdTracker>(
      RemoteSource<RevenueThresholdConfig>(needs.remoteConfigProvider),
      std::make_shared<Calmorren::Data::PersistentDataSource<RevenueThresholdData>>(
          RevenueThresholdData::kPath, RevenueThresholdTracker::MigrateFromPlatform()));
  auto timeFramed = std::make_shared<TimeFramedEventsPreprocessor>(TimeFrameChecker(
      needs.dateTimeProvider, needs.appInfoProvider, RemoteSource<TimeFrameConfig>(needs.remoteConfigProvider)));
  needs.analytics->AddPreprocessors({timeFramed}, {"TimeFramed"});
  needs.analytics->AddPostprocessors({firebase, threshold}, {"Ads"});
}

}  // namespace ads
