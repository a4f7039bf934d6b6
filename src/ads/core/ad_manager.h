#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/api/i_ad_manager.h"
#include "ads/core/ad_controllers.h"
#include "ads/core/ad_show_flow.h"
#include "ads/core/ads_config_manager.h"
#include "ads/core/banner_control.h"
#include "ads/fake/fake_ad_provider.h"
#include "ads/host/i_proxy.h"
#include "ads/providers/ad_provider.h"
#include "ads/providers/ad_provider_factory.h"
#include "ads/providers/ad_slot_loader.h"
#include "ads/providers/ads_facade.h"
#include "ads/stats/ad_analytics.h"
#include "ads/stats/coroutine_helper.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/cancellation.h"

namespace ads {

class AdManager;

// What parts built elsewhere add to the ads manager; each may be empty.
struct AdManagerSeams {
  // Completes when the providers are ready; see AdManager::ProviderStartUp.
  std::function<engine::Task<>(AdManager&)> providerStartUp{};
  // The mediation adapter the provider factory builds under "max" (its
  // default): a start-up that asks the factory for one needs it.
  DefaultAdProviderFactory::ProviderFunction makeMaxProvider{};
  // Builds the debug overlay; called by Init when "adoverlay" is given.
  std::function<void(AdManager&)> createDebugOverlay{};
  // Opens the ads debug screen for the manager; without it there is none.
  std::function<void(AdManager&)> showDebugScreen{};
  // The device's audio output: stopped while a full-screen ad shows, and
  // stopped and started again when it has closed.
  std::function<void()> stopAudioOutput{};
  std::function<void()> startAudioOutput{};
  // Clears and sets the publisher signals again (a remote update), and
  // sets them before a request.
  std::function<void(AdManager&)> resetPublisherSignals{};
  std::function<void(AdManager&)> setPublisherSignals{};
};

// The ads facade. Init starts the SDK once: it takes the ad configuration
// and follows its updates, checks the loaded ads for expiry on every
// resume, stops the audio output while each full-screen ad shows and
// restarts it after, and runs the provider start-up without waiting for it.
// The start-up hands the manager its providers and slot loaders, which the
// request operations load; a show asked for before it has a provider is not
// shown. Main thread only; teardown ends the start-up's wait.
class AdManager final : public IAdManager, public IAdsFacade {
 public:
  static constexpr const char* kDebugLogsPlayerPrefsKey = "KVR_AdManager_EnableDebugLogs";
  static constexpr const char* kAdProviderNameOverridePrefsKey = DefaultAdProviderFactory::kOverridePrefsKey;
  static constexpr int kMediationInitMaxDelay = 20;

  // The provider start-up: completes when the providers are ready; an
  // exception ends the start-up and faults Init's task.
  using ProviderStartUp = std::function<engine::Task<>(AdManager&)>;

  using Seams = AdManagerSeams;

  explicit AdManager(std::shared_ptr<IProxy> proxy, Seams seams = {});
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;
  ~AdManager() override;

  engine::Task<bool> Init() override;
  [[nodiscard]] bool Initialized() const override { return initialized_; }
  [[nodiscard]] bool IsShowingAd() const override { return showFlow_.IsShowingAd(); }
  [[nodiscard]] bool IsShowingBanner() const override { return banner_.IsShowingBanner(); }
  [[nodiscard]] const AdsConfig& Config() const override { return configManager_.Config(); }
  AdStats& Stats() override { return stats_; }

  void RequestInterstitial() override;
  void RequestRewardedVideo() override;
  AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement) override;
  AdShowResult ShowInterstitial(const InterstitialPlacement& placement) override;
  // The same, showing `overrideAdUnit` in place of the best candidate (the
  // pacing rules still judge the best one).
  AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement, std::shared_ptr<IAdUnit> overrideAdUnit);
  AdShowResult ShowInterstitial(const InterstitialPlacement& placement, std::shared_ptr<IAdUnit> overrideAdUnit);
  std::shared_ptr<IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& placement) override;
  std::shared_ptr<IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& placement) override;
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return showFlow_.HasCached(AdFormat::Rewarded); }
  [[nodiscard]] bool HasCachedInterstitial() const override { return showFlow_.HasCached(AdFormat::Interstitial); }
  [[nodiscard]] BannerType GetBannerType() const override {
    return adProvider_ ? adProvider_->GetBannerType() : IAdManager::GetBannerType();
  }
  // The banner at the controller's position, once start-up has ended.
  void ShowBanner() override { banner_.ShowBanner(bannerController_->BannerPosition()); }
  void ShowBanner(BannerPosition position) { banner_.ShowBanner(position); }
  void HideBanner() override { banner_.HideBanner(); }
  // The game wants a banner, shown or not.
  [[nodiscard]] bool BannerShouldBeShown() const { return banner_.BannerShouldBeShown(); }
  // While a full-screen house video plays.
  void SuppressBanner() override { banner_.SuppressBanner(); }
  void UnsuppressBanner() override { banner_.UnsuppressBanner(); }
  [[nodiscard]] float BannerCpmFloor() const { return banner_.BannerCpmFloor(); }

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
  void ShowMediationDebugger() override;
  // Through the seam, which refuses outside debug mode.
  void ShowDebugScreen() override;

  // Raised plainly at the end of the provider start-up, before Initialized.
  engine::Event<>& InitializeCompleted() { return initializeCompleted_; }
  [[nodiscard]] AdsConfigManager& ConfigManager() { return configManager_; }
  IProxy& Proxy() override { return *proxy_; }
  // Runs the SDK's timed routines from Init on.
  ICoroutineHelper& CoroutineHelper() override { return coroutineHelper_; }
  AnalyticsHelper& Analytics() override { return analyticsHelper_; }
  void SetPublisherSignals() override;
  // Sends an ad analytics event with the mediation's name.
  void LogEvent(const std::string& eventName, std::optional<AdPayload> payload = std::nullopt) {
    analyticsHelper_.LogEvent(eventName, std::move(payload));
  }

  // Replaceable policies: before Init for the interstitial controller,
  // whose Init starts the pacing rules.
  [[nodiscard]] IInterstitialController& InterstitialController() { return *interstitialController_; }
  void SetInterstitialController(std::shared_ptr<IInterstitialController> controller) {
    interstitialController_ = std::move(controller);
  }
  [[nodiscard]] IBannerController& BannerController() { return *bannerController_; }
  void SetBannerController(std::shared_ptr<IBannerController> controller) { bannerController_ = std::move(controller); }
  [[nodiscard]] IAdBlocker& AdBlocker() { return *adBlocker_; }
  void SetAdBlocker(std::shared_ptr<IAdBlocker> adBlocker) { adBlocker_ = std::move(adBlocker); }
  // Chooses the primary provider; replaceable before start-up.
  [[nodiscard]] IAdProviderFactory& AdProviderFactory() { return *adProviderFactory_; }
  void SetAdProviderFactory(std::shared_ptr<IAdProviderFactory> factory) { adProviderFactory_ = std::move(factory); }
  // Set by the start-up: the primary provider and the network adapters in
  // the order a unit's mediation is looked up (the primary last).
  void SetProviders(std::shared_ptr<AdProvider> primary, std::vector<std::shared_ptr<AdProvider>> networks);
  [[nodiscard]] AdProvider* PrimaryProvider() const { return adProvider_.get(); }
  // The network adapter, else the primary provider, named `mediation`;
  // null when none is.
  [[nodiscard]] AdProvider* ProviderNamed(const std::string& mediation) const;
  // Set by the start-up when the run has fake ads; their expiry check runs
  // at the end of every expiry check.
  void SetFakeAdProvider(std::shared_ptr<ads::FakeAdProvider> provider) { fakeAdProvider_ = std::move(provider); }
  [[nodiscard]] ads::FakeAdProvider* FakeAdProvider() const { return fakeAdProvider_.get(); }
  // The ranked candidates of the format without analytics parameters or
  // logs; none before start-up has finished.
  [[nodiscard]] IAdUnitSelector::AdUnitList SelectAdUnits(AdFormat format) const;
  std::shared_ptr<IAdUnit> GetInterstitialAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                 const std::string& tag,
                                                 std::shared_ptr<IAdUnitSettings> settings) override;
  std::shared_ptr<IAdUnit> GetRewardedAdUnit(const std::string& mediation, const std::string& adUnitId,
                                             const std::string& tag,
                                             std::shared_ptr<IAdUnitSettings> settings) override;
  // Adds a slot of `format`: without `parent` a top-level one, which the
  // request operations load; else one that loads each time `parent` has
  // loaded, its limits reset and its units' base floor the parent ad's CPM.
  void AddSlotLoader(AdFormat format, std::shared_ptr<IAdSlotLoader> loader, IAdSlotLoader* parent = nullptr);
  // Every slot of `format` in the order added: top-level, children and all.
  [[nodiscard]] const std::vector<std::shared_ptr<IAdSlotLoader>>& AllSlotLoaders(AdFormat format) const {
    return format == AdFormat::Interstitial ? interstitial_.all : rewarded_.all;
  }
  // Ranks the candidates of the format's shows.
  [[nodiscard]] const std::shared_ptr<const IAdUnitSelector>& Selector(AdFormat format) const {
    return showFlow_.Selector(format);
  }
  void SetSelector(AdFormat format, std::shared_ptr<const IAdUnitSelector> selector) {
    showFlow_.SetSelector(format, std::move(selector));
  }
  // Lets the provider drop the expired ads of the top-level slots.
  void CheckIfAdsExpired();
  // The prefetch delays before the first requests, from the configuration.
  [[nodiscard]] float InterstitialRequestAt() const { return interstitialRequestAt_; }
  [[nodiscard]] float RewardedRequestAt() const { return rewardedRequestAt_; }

 private:
  struct SlotLoaders {
    std::vector<std::shared_ptr<IAdSlotLoader>> all;
    std::vector<std::shared_ptr<IAdSlotLoader>> topLevel;
  };

  engine::Task<> StartProviders();
  void LoadRemoteConfigSettings();
  void StopAudioOutput() const;
  // The first request of a format, once its prefetch delay has passed.
  void StartInitialRequest(AdFormat format);
  static engine::Task<> InitialRequest(AdManager* manager, AdFormat format, engine::CancellationToken token);
  void OnApplicationPause(bool paused);
  void Request(AdFormat format, const char* operation);
  SlotLoaders& Loaders(AdFormat format) { return format == AdFormat::Interstitial ? interstitial_ : rewarded_; }

  std::shared_ptr<IProxy> proxy_;
  Seams seams_;
  AnalyticsHelper analyticsHelper_;
  AdsConfigManager configManager_;
  ads::CoroutineHelper coroutineHelper_;
  std::shared_ptr<IAdProviderFactory> adProviderFactory_;
  std::shared_ptr<IInterstitialController> interstitialController_;
  std::shared_ptr<IBannerController> bannerController_;
  std::shared_ptr<IAdBlocker> adBlocker_;
  std::shared_ptr<AdProvider> adProvider_;
  std::vector<std::shared_ptr<AdProvider>> networkProviders_;
  std::shared_ptr<ads::FakeAdProvider> fakeAdProvider_;
  SlotLoaders interstitial_;
  SlotLoaders rewarded_;
  float interstitialRequestAt_ = 0;
  float rewardedRequestAt_ = 0;
  std::optional<engine::TaskCompletionSource<bool>> initTcs_;
  bool initialized_ = false;
  engine::Event<> initializeCompleted_;
  engine::Subscription applicationPaused_;
  engine::Subscription configSettingsUpdated_;
  engine::Subscription audioStop_;
  engine::Subscription audioRestart_;
  std::vector<engine::Subscription> childSlots_;
  AdShowFlow showFlow_{*this};
  BannerControl banner_{*this};
  // Cancelled by the destructor: a start-up that ends later leaves the
  // manager alone.
  engine::CancellationTokenSource startUpCancellation_;
};

}  // namespace ads
