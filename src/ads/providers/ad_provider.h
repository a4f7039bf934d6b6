#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/api/ad_info.h"
#include "ads/api/ads_config.h"
#include "ads/api/i_ad_manager.h"
#include "ads/api/safe_event.h"
#include "ads/providers/ad_format.h"
#include "ads/providers/error_info.h"
#include "engine/async/task.h"

namespace ads {

class IAdsFacade;
class IAdSlotLayout;
class IAdUnit;
class IAdUnitSettings;
class IProxy;

// The outcomes of one format that a provider reports. Every unit of the
// format subscribes and keeps only those of its own id; a subscriber that
// throws is logged and stops no other.
struct AdProviderCallbacks {
  SafeEvent<const AdInfo&> Loaded;
  SafeEvent<const ErrorInfo&> FailedToLoad;
  SafeEvent<const std::string&> Expired;
  SafeEvent<const AdInfo&> Shown;
  SafeEvent<const AdInfo&> Clicked;
  SafeEvent<const AdInfo&> Hidden;
  SafeEvent<const ErrorInfo&> FailedToDisplay;
};

// One ad source. A request is answered by exactly one of Loaded or
// FailedToLoad for the requested id (a source that does not serve a format
// never answers). A show raises Shown, Clicked and Hidden, or
// FailedToDisplay, and then calls its close callback once. Units send
// nothing while Initialized is false. Main thread only.
class AdProvider {
 public:
  AdProvider() = default;
  AdProvider(const AdProvider&) = delete;
  AdProvider& operator=(const AdProvider&) = delete;
  virtual ~AdProvider() = default;

  [[nodiscard]] virtual bool Initialized() const { return initialized_; }
  virtual void SetInitialized(bool initialized) { initialized_ = initialized; }
  // "max", "google", "meta", "liftoff", "inmobi", "bidmachine", "calmorren",
  // "fake" or "dummy": also the mediation name of the slot configuration.
  [[nodiscard]] virtual std::string Name() const = 0;
  // Keeps the facade; completes when the source can take requests.
  virtual engine::Task<> Init(IAdsFacade& adManager);

  // A new unit of this provider; its id comes from `settings`.
  virtual std::shared_ptr<IAdUnit> GetInterstitialAdUnit(const std::string& adUnitId, const std::string& tag,
                                                         std::shared_ptr<IAdUnitSettings> settings);
  virtual std::shared_ptr<IAdUnit> GetRewardedVideoAdUnit(const std::string& adUnitId, const std::string& tag,
                                                          std::shared_ptr<IAdUnitSettings> settings);

  // `cpmFloor` is -1 for no floor.
  virtual void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) = 0;
  // Clears the unit's loaded flag and raises Expired when the source no
  // longer holds a showable ad for it; the base holds every ad.
  virtual void CheckIfInterstitialExpired(const std::string& /*adUnitId*/, IAdUnit& /*unit*/) {}
  virtual void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) = 0;
  // `onClosed` gets whether the reward was earned.
  virtual void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) = 0;
  virtual void CheckIfRewardedVideoExpired(const std::string& /*adUnitId*/, IAdUnit& /*unit*/) {}

  // Banners: the primary provider's only.
  virtual void ShowBanner(BannerPosition /*position*/, float /*cpmFloor*/) {}
  virtual void HideBanner() {}
  [[nodiscard]] virtual BannerType GetBannerType() const { return BannerType::Banner; }
  virtual void ShowMediationDebugger() {}

  AdProviderCallbacks& Callbacks(AdFormat format) {
    return format == AdFormat::Interstitial ? interstitial_ : rewarded_;
  }
  SafeEvent<const AdInfo&>& BannerAdClicked() { return bannerAdClicked_; }
  SafeEvent<const AdInfo&>& BannerAdLoaded() { return bannerAdLoaded_; }

  // The configuration in force; the defaults before Init.
  [[nodiscard]] const ads::AdsConfig& AdsConfig() const;

  // A provider that owns its units keeps them here and offers them as a
  // slot; the others leave these empty.
  std::vector<std::shared_ptr<IAdUnit>> Interstitials;
  std::vector<std::shared_ptr<IAdUnit>> RewardedVideos;
  std::shared_ptr<IAdSlotLayout> InterstitialAdSlot;
  std::shared_ptr<IAdSlotLayout> RewardedVideoAdSlot;

 protected:
  [[nodiscard]] IAdsFacade* AdManager() const { return adManager_; }
  [[nodiscard]] IProxy* Proxy() const { return proxy_; }

 private:
  bool initialized_ = false;
  IAdsFacade* adManager_ = nullptr;
  IProxy* proxy_ = nullptr;
  AdProviderCallbacks interstitial_;
  AdProviderCallbacks rewarded_;
  SafeEvent<const AdInfo&> bannerAdClicked_;
  SafeEvent<const AdInfo&> bannerAdLoaded_;
};

}  // namespace ads
