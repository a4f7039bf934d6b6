#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/providers/ad_provider.h"
#include "engine/runtime/cancellation.h"
#include "platform/mediation/max_sdk.h"

namespace ads {

// The primary provider: interstitials, rewarded videos and the one banner
// through the MAX mediation SDK, whose callbacks become this provider's
// events ("shown" is the revenue-paid callback, so it carries the
// impression's revenue). An event is raised only when it has subscribers;
// a handler that throws is logged and the SDK never sees it. Init waits
// for the SDK's initialised callback at most InitTimeout seconds of real
// time: start-up then goes on with the provider not initialised, and it
// becomes so whenever the callback comes. One interstitial and one
// rewarded video at a time; a show's close callback runs once, on hidden
// or on a display failure, whichever comes first. Main thread only.
class MAXAdProvider final : public AdProvider {
 public:
  static constexpr const char* kName = "max";
  static constexpr const char* kMaxCpmFloorKey = platform::mediation::MaxSdk::kCpmFloorKey;
  static constexpr const char* kMaxDisableAutoRetriesKey = "disable_auto_retries";
  static constexpr double kDefaultInitTimeout = 10;

  explicit MAXAdProvider(std::shared_ptr<platform::mediation::MaxSdk> sdk, double initTimeout = kDefaultInitTimeout);
  MAXAdProvider(const MAXAdProvider&) = delete;
  MAXAdProvider& operator=(const MAXAdProvider&) = delete;
  ~MAXAdProvider() override;

  [[nodiscard]] std::string Name() const override { return kName; }
  engine::Task<> Init(IAdsFacade& adManager) override;

  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) override;
  void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) override;
  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) override;
  void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) override;

  // Creates the banner again when its unit, position or floor (beyond
  // 0.0001) changed, then shows it; nothing before initialisation or
  // without a banner id.
  void ShowBanner(BannerPosition position, float cpmFloor) override;
  // Hides, never destroys.
  void HideBanner() override;
  [[nodiscard]] BannerType GetBannerType() const override;
  void ShowMediationDebugger() override;

  // The units MAX is initialised with: none (every unit) unless
  // "selective_init" is on; then the "max" units of the interstitial and
  // then the rewarded slots in order, duplicates kept, and the banner id.
  [[nodiscard]] std::optional<std::vector<std::string>> AdUnitsToInit() const;

 private:
  void DisableSequentialLoadingForAdUnits();
  void SubscribeCallbacks();
  void SubscribeFullscreen(AdFormat format, platform::mediation::MaxFullscreenCallbacks& callbacks);
  void OnLoadFailed(AdFormat format, const std::string& adUnitId, int code);
  void OnDisplayFailed(AdFormat format, const std::string& adUnitId, int code);
  void OnHidden(AdFormat format, const std::string& adUnitId, const std::optional<platform::mediation::MaxAdInfo>& ad);
  void RunCloseCallback(AdFormat format);
  void CheckIfExpired(AdFormat format, const std::string& adUnitId, IAdUnit& unit, bool ready);
  [[nodiscard]] std::optional<std::string> BannerID() const;

  std::shared_ptr<platform::mediation::MaxSdk> sdk_;
  double initTimeout_;
  engine::CancellationTokenSource cancel_;
  std::vector<engine::Subscription> subscriptions_;
  std::optional<std::string> currentBannerAdUnit_;
  bool bannerCreated_ = false;
  BannerPosition bannerCreatedForPosition_ = BannerPosition::None;
  float bannerCachedCpmFloor_ = -1;
  std::function<void()> interstitialCallback_;
  std::function<void(bool)> rewardedVideoCallback_;
  bool rewardedVideoResult_ = false;
};

}  // namespace ads
