/*
 * Adapts the host application's services to the interfaces the ads SDK sees. Calls go straight
 * through to the services, while the services' own notifications are subscribed to in the
 * constructors and raised again as this side's events. HostProxy builds the remote configuration
 * and advertising id adapters from the same services it uses itself. The one thing it computes
 * over time is the pause total, which OnApplicationPause updates and TotalPauseTime reads.
 */
#include "ads/host/host_proxy.h"

#include "ads/stats/revenue_amount.h"
#include "backend/api/app_data.h"

namespace ads {
namespace {

using Calmorren::RemoteConfig::ConfigType;

}  // namespace

// The parameter is moved away first, so the later initialisers read the member instead. The
// provider must not be null, as it is subscribed to here.
HostRemoteConfigProxy::HostRemoteConfigProxy(
    std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig)
    : remoteConfig_(std::move(remoteConfig)),
      adsConfigDataSource_(remoteConfig_, std::nullopt),
      configUpdated_(remoteConfig_->ConfigUpdated().Subscribe([this] { updated_.Raise(); })) {}

std::optional<AdsConfig> HostRemoteConfigProxy::AdsConfig() {
  auto config = adsConfigDataSource_.Load().Result;
  if (!config) return std::nullopt;
  const auto builtIn = remoteConfig_->GetBuiltInRecord(ConfigType::Of<ads::AdsConfig>());
  // The cast is unchecked: it relies on the provider returning a record of the type asked for.
  // Without a built-in record a null pointer is passed on.
  return WithBuiltInSettings(std::move(*config), static_cast<const ads::AdsConfig*>(builtIn.get()));
}

// The new id in the notification is dropped; a listener that wants it calls Get.
HostIDFAProxy::HostIDFAProxy(std::shared_ptr<Calmorren::AdvertisingId::IAdvertisingIdManager> advertisingIdManager)
    : advertisingIdManager_(std::move(advertisingIdManager)),
      changed_(
          advertisingIdManager_->AdvertisingIdChanged().Subscribe([this](const std::string&) { updated_.Raise(); })) {}

engine::Task<std::string> HostIDFAProxy::Get() {
  return advertisingIdManager_->FetchAdvertisingId(kFetchTimeoutMs, true);
}

std::string HostIDFAProxy::Status() const {
  using Calmorren::AdvertisingId::AuthorizationStatus;
  switch (advertisingIdManager_->Status()) {
    case AuthorizationStatus::Restricted: return "Restricted";
    case AuthorizationStatus::Denied: return "Denied";
    case AuthorizationStatus::Authorized: return "Authorized";
    // Shares the ending below with values outside the enum.
    case AuthorizationStatus::NotDetermined: break;
  }
  return "NotDetermined";
}

engine::Task<> HostIDFAProxy::RequestAuthorization() { co_await advertisingIdManager_->Authorize(); }

HostProxy::HostProxy(Services services)
    : services_(std::move(services)),
      remoteConfig_(services_.remoteConfigProvider),
      idfa_(services_.advertisingIdManager),
      timeFrameChecker_(services_.dateTimeProvider, services_.appInfoProvider,
                        std::make_shared<Calmorren::RemoteConfig::RemoteConfigDataSource<TimeFrameConfig>>(
                            services_.remoteConfigProvider, std::nullopt)),
      sessionSubscription_(
          services_.sessionInfoProvider->SessionStarted().Subscribe([this] { sessionStarted_.Raise(); })),
      pauseSubscription_(services_.lifecycleEvents->ApplicationPauseEvent().Subscribe(
          [this](bool paused) { OnApplicationPause(paused); })) {}

// Zero when no pause is in progress, so callers can add it without checking.
double HostProxy::SecondsSincePause() const {
  if (!pauseDateTime_) return 0;
  return std::chrono::duration<double>(services_.dateTimeProvider->UtcNow() - *pauseDateTime_).count();
}

// Finished pauses plus the one in progress: 30 s finished and 12 s into a pause give 42. The sum
// is made in double and narrowed only here.
float HostProxy::TotalPauseTime() const { return static_cast<float>(totalPauseTime_ + SecondsSincePause()); }

bool HostProxy::ProductionServerEnvironment() const {
  return services_.appInfoProvider->Environment() == Calmorren::AppInfo::Environment::Production;
}

// Session time includes breaks: 3600 s with 600 s of breaks gives 3000 without background time.
float HostProxy::LifetimeSessionLength(bool includeBackgroundTime) const {
  auto length = services_.sessionInfoProvider->LifetimeSessionDuration();
  if (!includeBackgroundTime) length -= services_.sessionInfoProvider->LifetimeSessionBreakDuration();
  return std::chrono::duration<float>(length).count();
}

void HostProxy::TrackAdRevenue(double revenue, const std::string& currencyCode, const std::string& mediation,
                               const std::string& networkName, const std::string& adUnitId, const std::string& adType) {
  Calmorren::Analytics::AnalyticsEvent event;
  event.Name = "Ad_Revenue";
  event.Categories = std::vector<std::string>{"Ads"};
  auto& payload = event.Payload.emplace();
  // The amount enters the payload as decimal text, not as a binary double.
  payload.Add("revenue", Calmorren::Analytics::Decimal(RevenueAmount::FromDollars(revenue).ToText()));
  payload.Add("currency_code", currencyCode);
  payload.Add("mediation", mediation);
  payload.Add("network_name", networkName);
  payload.Add("adunit_id", adUnitId);
  payload.Add("ad_type", adType);
  payload.Add("is_time_frame_ended", timeFrameChecker_.IsTimeFrameEnded());
  services_.analytics->SendEvent(event);
}

DateTimeWithPause HostProxy::UtcNowWithPause() const {
  return {services_.dateTimeProvider->UtcNow(), TotalPauseTime()};
}

void HostProxy::OnApplicationPause(bool paused) {
  // Measured before the listeners run and before the start time changes, so time spent in
  // listeners is not added. A resume without a pause measures 0 and adds nothing.
  const double pausedFor = SecondsSincePause();
  applicationPaused_.Raise(paused, 0.0f);
  if (paused) {
    // A repeated pause restarts the count: paused at 100 s, again at 130 s and resumed at 160 s
    // adds 30 s.
    pauseDateTime_ = services_.dateTimeProvider->UtcNow();
  } else {
    // Left set, it would make TotalPauseTime go on growing after the resume.
    pauseDateTime_.reset();
    totalPauseTime_ += pausedFor;
  }
}

}  // namespace ads
