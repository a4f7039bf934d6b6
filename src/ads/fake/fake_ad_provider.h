#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/api/i_ad_manager.h"
#include "ads/providers/ad_provider.h"
#include "engine/runtime/event.h"

namespace ads {

class FakeAdScreen;

// Ads without a network, for testers: one interstitial and one rewarded
// unit of its own ("fake_interstitial_adunit", "fake_rewarded_adunit"),
// loaded on demand and shown as the local test screen
// "CalmorrenAdsFakeScreen", which names the ad type and the placement the
// manager last announced. They take part in shows only while allowed (the
// host's debug mode) and switched on (kEnabledPrefsKey, which the ads debug
// screen sets); the ranking puts them first then. With AutoLoad on they
// reload by themselves after each show and expiry; with it off a request
// stays unanswered until a tester loads the unit.
//
// A show whose test screen cannot open raises FailedToDisplay and closes at
// once (no reward), so the show ends. The units are in no slot. Main thread
// only; the delayed reload after an expiry runs on the manager's routine
// runner and ends with the provider.
class FakeAdProvider final : public AdProvider {
 public:
  static constexpr const char* kName = "fake";
  static constexpr int kEnabledByDefault = 0;
  static constexpr const char* kEnabledPrefsKey = "KVR_AdManager_FakeAds_Enabled";
  static constexpr const char* kAutoLoadPrefsKey = "KVR_AdManager_FakeAds_AutoLoad";
  static constexpr const char* kFakeInterstitialAdUnit = "fake_interstitial_adunit";
  static constexpr const char* kFakeRewardedAdUnit = "fake_rewarded_adunit";
  static constexpr const char* kFakeInterstitialCreative = "fake_interstitial_creative";
  static constexpr const char* kFakeRewardedCreative = "fake_rewarded_creative";
  static constexpr const char* kScreenTemplate = "CalmorrenAdsFakeScreen";
  static constexpr const char* kNoPlacement = "No Data";
  static constexpr double kReloadAfterExpirySeconds = 1;

  // `adManager` announces the shows whose placement the screen names.
  explicit FakeAdProvider(IAdManager& adManager) : showEvents_(adManager) {}

  [[nodiscard]] std::string Name() const override { return kName; }
  // Makes the two units (loaded when AutoLoad is on) and their slots.
  engine::Task<> Init(IAdsFacade& adManager) override;

  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) override;
  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) override;

  // Loads the fake unit of the format; one already loaded only logs so.
  void LoadInterstitial();
  void LoadRewardedVideo();
  // Expires the units the debug screen marked, while they are loaded, and
  // requests them again kReloadAfterExpirySeconds later.
  void CheckIfAdsExpired();

  // The host runs in debug mode.
  [[nodiscard]] bool IsAllowed() const;
  [[nodiscard]] bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  [[nodiscard]] bool AutoLoad() const;
  // Switching it on loads both units at once.
  void SetAutoLoad(bool autoLoad);
  // Asked by the debug screen; a flag set while its unit is not loaded
  // waits until it is.
  [[nodiscard]] bool IsInterstitialExpired() const { return isInterstitialExpired_; }
  void SetIsInterstitialExpired(bool expired) { isInterstitialExpired_ = expired; }
  [[nodiscard]] bool IsRewardedVideoExpired() const { return isRewardedVideoExpired_; }
  void SetIsRewardedVideoExpired(bool expired) { isRewardedVideoExpired_ = expired; }

  // The fake unit of the format; null before Init.
  [[nodiscard]] std::shared_ptr<IAdUnit> Unit(AdFormat format) const;
  // The ad the fake unit of the format loads.
  [[nodiscard]] static AdInfo FakeAdInfo(AdFormat format);

 private:
  void Load(AdFormat format);
  void Request(AdFormat format);
  void ExpireIfAsked(AdFormat format, bool& asked);
  // The test screen; null after logging why it cannot open and raising
  // FailedToDisplay.
  FakeAdScreen* OpenScreen(AdFormat format);
  std::shared_ptr<IAdUnit> MakeUnit(AdFormat format);
  [[nodiscard]] const std::string& Placement(AdFormat format) const {
    return format == AdFormat::Interstitial ? currentInterstitialPlacement_ : currentRewardedPlacement_;
  }

  IAdManager& showEvents_;
  bool isInterstitialExpired_ = false;
  bool isRewardedVideoExpired_ = false;
  std::string currentInterstitialPlacement_ = kNoPlacement;
  std::string currentRewardedPlacement_ = kNoPlacement;
  std::function<void()> interstitialCallback_;
  std::function<void(bool)> rewardedCallback_;
  engine::Subscription interstitialWillBeShown_;
  engine::Subscription rewardedVideoWillBeShown_;
  // Gone with the provider: a reload still waiting then does nothing.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace ads
