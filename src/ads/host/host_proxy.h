/*
 * Declares the adapters through which the ads SDK reaches the host: one for the whole host,
 * holding one for remote configuration and one for the advertising id. Each keeps shared ownership
 * of the services it forwards to and owns the event objects it exposes, which its subscriptions
 * raise. Members are initialised in declaration order and destroyed in reverse, and the classes
 * depend on that order, so fields must not be rearranged freely.
 */
#pragma once

#include <memory>
#include <optional>

#include "ads/host/i_proxy.h"
#include "ads/stats/date_time_with_pause.h"
#include "ads/stats/time_framed_events_preprocessor.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_crashlytics.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/i_session_info_provider.h"
#include "backend/api/remote_config_data_source.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/system_date_time_provider.h"

namespace ads {

// "ad_remote_config" of the host's remote configuration, with the settings
// a document leaves out taken from the built-in document; Updated follows
// the provider's ConfigUpdated.
class HostRemoteConfigProxy final : public IRemoteConfigProxy {
 public:
  explicit HostRemoteConfigProxy(std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig);

  engine::Event<>& Updated() override { return updated_; }
  engine::Task<> FetchingTask() override { return remoteConfig_->FetchedConfigAppliedTask(); }
  // Loads the configuration anew on each call and keeps no copy here. The method's name hides the
  // type inside this class, which is why the type is written ads::AdsConfig.
  [[nodiscard]] std::optional<ads::AdsConfig> AdsConfig() override;

 private:
  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig_;
  // Built from remoteConfig_, so it has to be declared after it.
  Calmorren::RemoteConfig::RemoteConfigDataSource<ads::AdsConfig> adsConfigDataSource_;
  engine::Event<> updated_;
  // Declared after updated_, which its handler raises: the event exists before the subscription is
  // made and is destroyed after it.
  engine::Subscription configUpdated_;
};

class HostIDFAProxy final : public IIDFAProxy {
 public:
  // Ten seconds, applied to each Get.
  static constexpr int kFetchTimeoutMs = 10'000;

  explicit HostIDFAProxy(std::shared_ptr<Calmorren::AdvertisingId::IAdvertisingIdManager> advertisingIdManager);

  engine::Event<>& Updated() override { return updated_; }
  engine::Task<std::string> Get() override;
  [[nodiscard]] std::string Status() const override;
  engine::Task<> RequestAuthorization() override;

 private:
  std::shared_ptr<Calmorren::AdvertisingId::IAdvertisingIdManager> advertisingIdManager_;
  engine::Event<> updated_;
  // Last for the same reason as configUpdated_ above: its handler raises updated_.
  engine::Subscription changed_;
};

// The host's services seen as IProxy. Keeps this run's pause time: a pause
// counts from its last notification to the next resume.
class HostProxy final : public IProxy {
 public:
  // All of these must be set. The constructor subscribes through four of them (remote
  // configuration, advertising id, sessions and lifecycle), and the methods dereference the others
  // without a null check.
  struct Services {
    std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfigProvider;
    std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider;
    std::shared_ptr<Calmorren::AppLifecycle::ILifecycleEvents> lifecycleEvents;
    std::shared_ptr<Calmorren::AdvertisingId::IAdvertisingIdManager> advertisingIdManager;
    std::shared_ptr<Calmorren::Crashlytics::ICrashlytics> crashlytics;
    std::shared_ptr<Calmorren::Sessions::ISessionInfoProvider> sessionInfoProvider;
    std::shared_ptr<Calmorren::FileDownloader::IFileDownloader> fileDownloader;
    std::shared_ptr<Calmorren::DateTimeProvider::IDateTimeProvider> dateTimeProvider;
    std::shared_ptr<Calmorren::Analytics::IAnalytics> analytics;
  };

  explicit HostProxy(Services services);

  engine::Event<>& SessionStarted() override { return sessionStarted_; }
  engine::Event<bool, float>& ApplicationPaused() override { return applicationPaused_; }
  [[nodiscard]] bool FirstStartup() const override { return services_.appInfoProvider->FirstStartup(); }
  // A missing app id reads as an empty string, so callers cannot tell the two apart.
  [[nodiscard]] std::string AppId() const override { return services_.appInfoProvider->AppId().value_or(""); }
  [[nodiscard]] std::string GameServerExternalId() const override { return services_.appInfoProvider->ExternalId(); }
  [[nodiscard]] float TotalPauseTime() const override;
  [[nodiscard]] bool DebugMode() const override { return services_.appInfoProvider->IsDebugMode(); }
  [[nodiscard]] bool ProductionServerEnvironment() const override;
  // The adapter is a member, so the reference is valid only as long as this proxy; the same goes
  // for IDFA().
  IRemoteConfigProxy& RemoteConfig() override { return remoteConfig_; }
  Calmorren::Analytics::IAnalytics& Analytics() override { return *services_.analytics; }
  IIDFAProxy& IDFA() override { return idfa_; }
  [[nodiscard]] float LifetimeSessionLength(bool includeBackgroundTime) const override;
  void SetCrashMetadata(const std::string& key, const std::string& value) override {
    services_.crashlytics->SetMetadata(key, value);
  }
  void TrackAdRevenue(double revenue, const std::string& currencyCode, const std::string& mediation,
                      const std::string& networkName, const std::string& adUnitId, const std::string& adType) override;
  engine::Task<std::optional<std::string>> DownloadFile(std::string url) override {
    return services_.fileDownloader->Download(std::move(url), nullptr);
  }

  [[nodiscard]] Calmorren::DateTime UtcNow() const override { return services_.dateTimeProvider->UtcNow(); }
  [[nodiscard]] DateTimeWithPause UtcNowWithPause() const override;

 private:
  void OnApplicationPause(bool paused);
  [[nodiscard]] double SecondsSincePause() const;

  // First, because the members below are constructed from it.
  Services services_;
  HostRemoteConfigProxy remoteConfig_;
  HostIDFAProxy idfa_;
  // Supplies "is_time_frame_ended" for each revenue event, asked at the moment the event is sent.
  TimeFrameChecker timeFrameChecker_;
  // Seconds of finished pauses only; a pause in progress is counted from pauseDateTime_ and added
  // here on resume.
  double totalPauseTime_ = 0;
  // Set exactly while the application is paused, as far as the notifications tell.
  std::optional<Calmorren::DateTime> pauseDateTime_;
  engine::Event<> sessionStarted_;
  engine::Event<bool, float> applicationPaused_;
  // The subscriptions come last so that the events and pause fields their handlers touch are
  // constructed before them and destroyed after them.
  engine::Subscription sessionSubscription_;
  engine::Subscription pauseSubscription_;
};

}  // namespace ads
