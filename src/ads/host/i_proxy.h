#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/api/ads_config.h"
#include "ads/stats/date_time_with_pause.h"
#include "analytics/api/i_analytics.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace ads {

// The ad configuration of the host's remote configuration and its updates.
class IRemoteConfigProxy {
 public:
  virtual ~IRemoteConfigProxy() = default;
  virtual engine::Event<>& Updated() = 0;
  // Completes when a fetched configuration has been applied.
  virtual engine::Task<> FetchingTask() = 0;
  // Nullopt when the configuration has no "ad_remote_config".
  [[nodiscard]] virtual std::optional<ads::AdsConfig> AdsConfig() = 0;
};

// The advertising id.
class IIDFAProxy {
 public:
  virtual ~IIDFAProxy() = default;
  virtual engine::Event<>& Updated() = 0;
  virtual engine::Task<std::string> Get() = 0;
  // "NotDetermined", "Restricted", "Denied" or "Authorized".
  [[nodiscard]] virtual std::string Status() const = 0;
  // Fails with the authorisation's error.
  virtual engine::Task<> RequestAuthorization() = 0;
};

// The ads SDK's only view of the host application.
class IProxy {
 public:
  virtual ~IProxy() = default;
  virtual engine::Event<>& SessionStarted() = 0;
  // (paused, duration); the duration is always 0.
  virtual engine::Event<bool, float>& ApplicationPaused() = 0;
  [[nodiscard]] virtual bool FirstStartup() const = 0;
  [[nodiscard]] virtual std::string AppId() const = 0;
  [[nodiscard]] virtual std::string GameServerExternalId() const = 0;
  // Seconds spent paused this run, growing during a pause in progress.
  [[nodiscard]] virtual float TotalPauseTime() const = 0;
  [[nodiscard]] virtual Calmorren::DateTime UtcNow() const = 0;
  // Now, with the total pause time.
  [[nodiscard]] virtual DateTimeWithPause UtcNowWithPause() const = 0;
  [[nodiscard]] virtual bool DebugMode() const = 0;
  [[nodiscard]] virtual bool ProductionServerEnvironment() const = 0;
  virtual IRemoteConfigProxy& RemoteConfig() = 0;
  virtual Calmorren::Analytics::IAnalytics& Analytics() = 0;
  virtual IIDFAProxy& IDFA() = 0;
  [[nodiscard]] virtual float LifetimeSessionLength(bool includeBackgroundTime) const = 0;
  virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
  // Sends "Ad_Revenue" (category "Ads").
  virtual void TrackAdRevenue(double revenue, const std::string& currencyCode, const std::string& mediation,
                              const std::string& networkName, const std::string& adUnitId,
                              const std::string& adType) = 0;
  // The local path of the downloaded file; nullopt when the download failed.
  virtual engine::Task<std::optional<std::string>> DownloadFile(std::string url) = 0;
};

}  // namespace ads
