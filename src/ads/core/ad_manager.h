#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/api/i_ad_manager.h"
#include "ads/core/ads_config_manager.h"
#include "ads/host/i_proxy.h"
#include "ads/stats/ad_analytics.h"
#include "ads/stats/ad_stats.h"
#include "ads/stats/coroutine_helper.h"
#include "engine/async/completion_source.h"

namespace ads {

// The ads facade. Init starts the SDK once: it takes the ad configuration
// and follows its updates, then runs the provider start-up without waiting
// for it. Until the show flow has providers of its own, full-screen shows
// and banners go to the stand-in manager given at construction, whose show
// events are raised again as this facade's. Main thread only; teardown
// ends the start-up's wait.
class AdManager final : public IAdManager {
 public:
  static constexpr const char* kVersion = "5.6.2";
  static constexpr const char* kDebugLogsPlayerPrefsKey = "KVR_AdManager_EnableDebugLogs";
  static constexpr const char* kAdProviderNameOverridePrefsKey = "KVR_AdManager_AdProviderNameOverride";
  static constexpr int kMediationInitMaxDelay = 20;

  // The provider start-up: completes when the providers are ready; an
  // exception ends the start-up and faults Init's task.
  using ProviderStartUp = std::function<engine::Task<>(AdManager&)>;

  AdManager(std::shared_ptr<IProxy> proxy, std::shared_ptr<IAdManager> showStandIn, ProviderStartUp providerStartUp);
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;
  ~AdManager() override;

  engine::Task<bool> Init() override;
  [[nodiscard]] bool Initialized() const override { return initialized_; }
  [[nodiscard]] bool IsShowingAd() const override { return showStandIn_->IsShowingAd(); }
  [[nodiscard]] bool IsShowingBanner() const override { return showStandIn_->IsShowingBanner(); }

  AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement) override;
  AdShowResult ShowInterstitial(const InterstitialPlacement& placement) override;
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return showStandIn_->HasCachedRewardedVideo(); }
  [[nodiscard]] bool HasCachedInterstitial() const override { return showStandIn_->HasCachedInterstitial(); }
  [[nodiscard]] BannerType GetBannerType() const override { return showStandIn_->GetBannerType(); }
  void ShowBanner() override { showStandIn_->ShowBanner(); }
  void HideBanner() override { showStandIn_->HideBanner(); }

  void RegisterCustomCounter(const std::string& key, std::function<int()> accessFunc) override {
    configManager_.RegisterCustomCounter(key, std::move(accessFunc));
  }
  void UnregisterCustomCounter(const std::string& key) override { configManager_.UnregisterCustomCounter(key); }
  void RegisterCustomInterstitialRestriction(const std::string& analyticsKey,
                                             std::function<bool(const std::string&)> restrictionFunc) override {
    configManager_.RegisterInterstitialRestriction(analyticsKey, std::move(restrictionFunc));
  }
  void UnregisterCustomInterstitialRestriction(const std::string& analyticsKey) override {
    configManager_.UnregisterInterstitialRestriction(analyticsKey);
  }

  [[nodiscard]] bool DebugLogsEnabled() const override;
  void SetDebugLogsEnabled(bool enabled) override;
  // No provider exists yet.
  void ShowMediationDebugger() override {}

  // Raised plainly at the end of the provider start-up, before Initialized.
  engine::Event<>& InitializeCompleted() { return initializeCompleted_; }
  [[nodiscard]] AdStats& Stats() { return stats_; }
  [[nodiscard]] const AdsConfig& Config() const { return configManager_.Config(); }
  [[nodiscard]] AdsConfigManager& ConfigManager() { return configManager_; }
  [[nodiscard]] IProxy& Proxy() { return *proxy_; }
  // Runs the SDK's timed routines from Init on.
  [[nodiscard]] ICoroutineHelper& CoroutineHelper() { return coroutineHelper_; }
  // Sends an ad analytics event with the mediation's name.
  void LogEvent(const std::string& eventName, std::optional<AdPayload> payload = std::nullopt) {
    analyticsHelper_.LogEvent(eventName, std::move(payload));
  }

 private:
  engine::Task<> StartProviders();

  std::shared_ptr<IProxy> proxy_;
  std::shared_ptr<IAdManager> showStandIn_;
  ProviderStartUp providerStartUp_;
  AnalyticsHelper analyticsHelper_;
  AdStats stats_;
  AdsConfigManager configManager_;
  ads::CoroutineHelper coroutineHelper_;
  std::optional<engine::TaskCompletionSource<bool>> initTcs_;
  bool initialized_ = false;
  engine::Event<> initializeCompleted_;
  engine::Subscription standInWillBeShown_;
  engine::Subscription standInWasShown_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ads
