#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_events_poster.h"
#include "analytics/api/i_analytics_proxy.h"
#include "analytics/host/host_analytics_records.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "foundation/data_source.h"
#include "foundation/logger.h"
#include "foundation/utc_clock.h"

namespace Calmorren::Analytics {

// The analytics package's view of this host: the game-server token and
// address from the app identity, device facts, the persisted analytics
// record and the remote analytics settings. The AppsFlyer and Adjust
// operations do nothing here; attribution has its own sink.
class HostAnalyticsProxy final : public IAnalyticsProxy {
 public:
  struct Sources {
    std::shared_ptr<Data::IMutableDataSource<HostAnalyticsData>> analyticsData;
    std::shared_ptr<Data::IDataSource<AnalyticsRemoteConfig>> remoteConfig;
    std::shared_ptr<Data::IDataSource<HostFirebaseConfig>> firebaseConfig;
  };

  // Loads the analytics record once; a failed load leaves the default.
  HostAnalyticsProxy(std::shared_ptr<AppInfo::IAppInfoProvider> appInfo,
                     std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfo, foundation::UtcClock clock,
                     Sources sources, std::shared_ptr<Http::IHttpConnection> connection,
                     std::shared_ptr<Logging::ILogger<>> logger);

  engine::Event<>& IdfaUpdated() override { return idfaUpdated_; }
  [[nodiscard]] bool UpdatingUser() const override;
  [[nodiscard]] std::optional<std::string> Token() const override { return appInfo_->GameServerToken(); }
  // Polls once per frame until a token is stored.
  engine::Task<> InitCallTask() override;
  engine::Task<int> SendAnalyticsEventsAsync(std::string postContent) override;
  [[nodiscard]] std::optional<SessionInfo> GetSessionInfo() const override { return std::nullopt; }
  [[nodiscard]] AnalyticsData GetAnalyticsData() const override;
  void SetAnalyticsData(const AnalyticsData& data) override;
  [[nodiscard]] bool IsIdfaAuthorized() const override { return false; }
  void InitAppsFlyer() override {}
  [[nodiscard]] MemoryInfo GetMemoryInfo() const override;
  [[nodiscard]] DateTime GetDateTimeNowUtc() const override { return clock_(); }
  void SendAppsFlyerEvent(const std::string&) override {}
  void SendAppsFlyerPurchaseEvent(const std::string&, const Decimal&, const std::string&) override {}
  void InitAdjust() override {}
  void SendAdjustEvent(const std::string&, const std::map<std::string, std::string>&) override {}
  [[nodiscard]] AnalyticsConfigData GetConfigData() const override;
  [[nodiscard]] FirebaseConfig GetFirebaseConfig() const override;

 private:
  std::shared_ptr<AppInfo::IAppInfoProvider> appInfo_;
  std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfo_;
  foundation::UtcClock clock_;
  Sources sources_;
  AnalyticsEventsPoster poster_;
  HostAnalyticsData data_;
  engine::Event<> idfaUpdated_;
};

}  // namespace Calmorren::Analytics
