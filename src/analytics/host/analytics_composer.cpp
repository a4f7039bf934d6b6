/*
 * Builds the analytics object graph and sends the start-up events. The constructor wires data
 * sources and a server connection into the proxy, builds the hub around that proxy, then registers
 * listeners that turn remote-config and advertising-id notices into hub events. Initialize must
 * come after plug-ins are added: it opens the hub first, then reports first open, version change
 * and start times. On a first start it also launches a background task that reports the ad
 * tracking status.
 */
#include "analytics/host/analytics_composer.h"

#include <cmath>

#include "analytics/analytics_builder.h"
#include "analytics/analytics_tracker_decorator.h"
#include "analytics/calmorren_analytics_sink.h"
#include "analytics/game_round_id_decorator.h"
#include "analytics/host/firebase_analytics_sink.h"
#include "analytics/host/firebase_only_preprocessor.h"
#include "analytics/host/host_analytics_listeners.h"
#include "analytics/memory_info_decorator.h"
#include "backend/api/remote_config_data_source.h"
#include "backend/api/server_connection.h"
#include "engine/runtime/player_loop.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Analytics {

namespace {
constexpr const char* kLimitedAdvertisingId = "00000000-0000-0000-0000-000000000000";
}

AnalyticsComposer::AnalyticsComposer(Logging::ILoggerFactory& loggerFactory,
                                     std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                                     std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider,
                                     std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfoProvider,
                                     std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                                     std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                                     std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase)
    : appInfoProvider_(std::move(appInfoProvider)),
      startupTimeProvider_(std::move(startupTimeProvider)),
      remoteConfigProvider_(std::move(remoteConfigProvider)),
      advertisingIdManager_(std::move(advertisingIdManager)) {
  // Three separate sources: the persisted record of round id and event counter, and two
  // remote-config views. Each is given a default-constructed value to go with it.
  HostAnalyticsProxy::Sources sources{std::make_shared<Data::PersistentDataSource<HostAnalyticsData>>(
                                          "Analytics/AnalyticsData.json", HostAnalyticsData{}),
                                      std::make_shared<RemoteConfig::RemoteConfigDataSource<AnalyticsRemoteConfig>>(
                                          remoteConfigProvider_, AnalyticsRemoteConfig{}),
                                      std::make_shared<RemoteConfig::RemoteConfigDataSource<HostFirebaseConfig>>(
                                          remoteConfigProvider_, HostFirebaseConfig{})};
  // Must run before the proxy is built, because the connection is moved into it.
  auto connection = AppInfo::MakeServerConnection(appInfoProvider_->GameRuntimeUri(), &loggerFactory,
                                                  appInfoProvider_->SignatureKey());
  const auto logger = loggerFactory.GetLogger({"KVRSDK", "Analytics"});
  proxy_ = std::make_shared<HostAnalyticsProxy>(appInfoProvider_, std::move(deviceInfoProvider),
                                                foundation::SystemUtcClock(), std::move(sources), std::move(connection),
                                                logger);
  // The sink receives this shared initializer, so the dependency check and the once-only start-up
  // claim live outside any single sink.
  auto initializer = std::make_shared<FirebaseInitializer>(std::move(firebase), logger);
  // The same proxy goes to the builder, the decorators and the sinks, so the round id that
  // GameRoundIdDecorator saves is visible to the others that read the proxy's analytics data.
  analytics_ = AnalyticsBuilder(proxy_)
                   .WithGlobalPreprocessors({std::make_shared<FirebaseOnlyPreprocessor>()})
                   .WithGlobalDecorators({std::make_shared<AnalyticsTrackerDecorator>(proxy_),
                                          std::make_shared<GameRoundIdDecorator>(proxy_)})
                   .WithMemoryInfoDecorators({std::make_shared<MemoryInfoDecorator>(proxy_)})
                   .WithGlobalSinks({std::make_shared<CalmorrenAnalyticsSink>(logger, proxy_),
                                     std::make_shared<FirebaseAnalyticsSink>(proxy_, initializer, logger)})
                   .Build();
  // The listeners take weak pointers, so registering them does not keep the hub alive. This has to
  // follow Build, since analytics_ is null before it.
  remoteConfigProvider_->RegisterAnalyticsEventListener(std::make_shared<RemoteConfigEventListener>(analytics_));
  advertisingIdManager_->RegisterAnalyticsEventListener(std::make_shared<AdvertisingIdEventListener>(analytics_));
}

void AnalyticsComposer::Initialize() {
  // The hub is opened before the first Send call below.
  analytics_->Init();
  const bool first = appInfoProvider_->FirstStartup();
  if (first) analytics_->SendHostAppFirstOpenEvent();
  const auto current = appInfoProvider_->AppVersion();
  const auto& previous = appInfoProvider_->PreviousAppVersion();
  // Any difference counts, so going from 1.3.0 back to 1.2.0 is reported as an update too.
  if (current != previous)
    analytics_->SendHostAppUpdateEvent(previous.ToString(), current.ToString(), "App_Start", std::nullopt,
                                       current.ToString());
  // Seconds since start-up become whole milliseconds with the fraction dropped: 1.2349 s gives
  // 1234.
  const auto sinceStart =
      static_cast<std::int64_t>(std::trunc(engine::PlayerLoop::Current().time().realtime_since_startup() * 1000.0));
  const std::int64_t manual = startupTimeProvider_->GetTimeSinceManualStartupMs();
  const std::int64_t launch = startupTimeProvider_->GetTimeSinceProcessLaunchMs();
  if (first) {
    analytics_->SendHostAppStartTimeFirstEvent(manual, sinceStart, launch);
    // Not awaited, so Initialize returns without waiting for the advertising id, which may take up
    // to the timeout of 10000 ms.
    SendAdTrackingStatus().Forget();
  } else {
    analytics_->SendHostAppStartTimeEvent(manual, sinceStart, launch);
  }
}

engine::Task<> AnalyticsComposer::SendAdTrackingStatus() {
  // The local copy keeps the hub alive across the await, and the code after it reads no members of
  // the composer.
  const auto analytics = analytics_;
  const std::string id = co_await advertisingIdManager_->FetchAdvertisingId(kAdvertisingIdTimeoutMs, true);
  // An empty id and the fixed placeholder id both count as limited tracking; any other id counts
  // as not limited.
  if (id.empty() || id == kLimitedAdvertisingId)
    analytics->SendHostAdTrackingLimitedEvent();
  else
    analytics->SendHostAdTrackingNotLimitedEvent();
}

}  // namespace Calmorren::Analytics
