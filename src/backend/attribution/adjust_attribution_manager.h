#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analytics/api/analytics_plugins.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_attribution_manager.h"
#include "backend/attribution/attribution_records.h"
#include "device/api/i_push_notifications.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/weak_anchor.h"
#include "foundation/data_source.h"
#include "foundation/logger.h"
#include "platform/adjust/adjust_sdk.h"

namespace Calmorren::Attribution {

struct AdjustAttributionExtensions {
  // Every field of the attribution as text, absent ones left out; the cost
  // amount in the culture-independent number form.
  static std::map<std::string, std::string> AsDictionary(const platform::adjust::AdjustAttribution& attribution);
};

// Starts the attribution SDK, keeps the player's attribution in its file
// and announces a change of media source or campaign. As a sink of the
// analytics hub it turns events named in the remote token map into
// attribution events and reports ad and purchase revenue.
class AdjustAttributionManager final : public IAttributionManager, public Analytics::IAnalyticsSink {
 public:
  static constexpr std::array<const char*, 5> kForwardedDataKeys{"screen_name", "argument_type", "argument_value",
                                                                 "game_type", "subgame"};
  static constexpr int kConsentWaitingIntervalSeconds = 60;

  struct Sources {
    std::shared_ptr<Data::IDataSource<AdjustConfig>> config;
    std::shared_ptr<Data::IDataSource<AdjustRemoteConfig>> remoteConfig;
    std::shared_ptr<Data::IMutableDataSource<GameServer::Data::AttributionData>> attributionData;
  };

  AdjustAttributionManager(std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                           std::shared_ptr<PushNotifications::IPushNotifications> pushNotifications, Sources sources,
                           std::shared_ptr<platform::adjust::AdjustSdk> sdk,
                           std::shared_ptr<Logging::ILogger<>> logger);

  AttributionChangedEvent& AttributionChanged() override { return attributionChanged_; }
  GameServer::Data::AttributionData Attribution() override;
  // Also the sink's start, so the hub's opening starts the SDK; later calls
  // only log. A missing asset or token leaves it to the next call.
  void Initialize() override;
  engine::Task<std::string> GetId() override { return deviceId_.GetTask(); }

  // Throws for ad-impression or purchase events without their revenue
  // payload; the hub logs that and goes on.
  void SendEvent(Analytics::AnalyticsEvent& analyticsEvent) override;

 private:
  void OnAttributionChanged(const platform::adjust::AdjustAttribution& attribution);
  void TrackAdRevenue(const Analytics::AnalyticsEvent& analyticsEvent, const char* placement);
  void TrackPurchase(const Analytics::AnalyticsEvent& analyticsEvent);
  void TrackRegularEvent(const Analytics::AnalyticsEvent& analyticsEvent);
  std::optional<platform::adjust::AdjustEvent> CreateEvent(const std::string& name);
  void Send(const std::string& name, const platform::adjust::AdjustEvent& event);

  std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider_;
  // Weak: the push package reports to the analytics hub, which keeps this
  // manager among its sinks.
  std::weak_ptr<PushNotifications::IPushNotifications> pushNotifications_;
  Sources sources_;
  std::shared_ptr<platform::adjust::AdjustSdk> sdk_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::TaskCompletionSource<std::string> deviceId_;
  bool initialized_ = false;
  AttributionChangedEvent attributionChanged_;
  // Lets the SDK's callback outlive this manager harmlessly; last.
  engine::WeakAnchor anchor_;
};

}  // namespace Calmorren::Attribution
