#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/api/ad_show_events.h"
#include "ads/api/ad_show_result.h"
#include "ads/api/ad_stats.h"
#include "ads/api/ads_config.h"
#include "ads/api/i_delayed_ad_wrapper.h"
#include "ads/api/interstitial_placement.h"
#include "ads/api/rewarded_video_placement.h"
#include "ads/api/safe_event.h"
#include "engine/async/task.h"

namespace ads {

enum class BannerType { Banner = 1, BigBanner = 2 };

// The game's one way to ads. No operation throws: a refused or failed show
// returns a result whose task is already complete with false. Event
// handlers that throw are logged and stop no other handler.
class IAdManager {
 public:
  virtual ~IAdManager() = default;
  // Starts the ads SDK once; later calls return the same task, which
  // completes with true once start-up has finished (or with its error).
  // Managers without an SDK are ready at once.
  virtual engine::Task<bool> Init() { return engine::Task<bool>::FromResult(true); }
  // True once start-up has finished.
  [[nodiscard]] virtual bool Initialized() const { return true; }
  // From the start of a full-screen show until its close handler has run.
  [[nodiscard]] virtual bool IsShowingAd() const { return false; }
  // While a banner is wanted and allowed.
  [[nodiscard]] virtual bool IsShowingBanner() const { return false; }
  // The run's ad counters.
  [[nodiscard]] AdStats& Stats() { return stats_; }
  // The remote ad configuration in force; managers without one hold the
  // defaults.
  [[nodiscard]] virtual const AdsConfig& Config() const {
    static const AdsConfig kDefaults;
    return kDefaults;
  }

  // Load every top-level slot of the format; before start-up has finished
  // they only log a warning.
  virtual void RequestInterstitial() {}
  virtual void RequestRewardedVideo() {}
  // A show to run later, or null when none could be shown at `placement`
  // now.
  virtual std::shared_ptr<IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& /*placement*/) {
    return nullptr;
  }
  virtual std::shared_ptr<IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& /*placement*/) {
    return nullptr;
  }

  // Returns at once; the result's task tells whether the reward was earned.
  virtual AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement) = 0;
  // Returns at once; the result's task tells the ad's outcome. Managers
  // without interstitials show nothing.
  virtual AdShowResult ShowInterstitial(const InterstitialPlacement& /*placement*/) { return AdShowResult::Fail(); }
  // Whether a video or an interstitial is loaded and ready to show now.
  [[nodiscard]] virtual bool HasCachedRewardedVideo() const { return false; }
  [[nodiscard]] virtual bool HasCachedInterstitial() const { return false; }
  // The kind of banner the manager shows: the big one on tablet-class
  // devices when its mediation says so.
  [[nodiscard]] virtual BannerType GetBannerType() const { return BannerType::Banner; }
  // Managers without a banner ignore these.
  virtual void ShowBanner() {}
  virtual void HideBanner() {}

  // A named counter the interstitial pacing rules of kind "custom" compare
  // against; the first registration under a key stays.
  virtual void RegisterCustomCounter(const std::string& /*key*/, std::function<int()> /*accessFunc*/) {}
  virtual void UnregisterCustomCounter(const std::string& /*key*/) {}
  // A test every interstitial pacing check must pass; a later registration
  // under a key replaces the earlier one. A test that throws counts as
  // failed.
  virtual void RegisterCustomInterstitialRestriction(const std::string& /*analyticsKey*/,
                                                     std::function<bool(const std::string&)> /*restrictionFunc*/) {}
  virtual void UnregisterCustomInterstitialRestriction(const std::string& /*analyticsKey*/) {}

  // The preference "KVR_AdManager_EnableDebugLogs".
  [[nodiscard]] virtual bool DebugLogsEnabled() const { return false; }
  virtual void SetDebugLogsEnabled(bool /*enabled*/) {}
  // The mediation's own debugger; nothing while there is no mediation.
  virtual void ShowMediationDebugger() {}
  // The ads debug screen, for internal test users only.
  virtual void ShowDebugScreen() {}

  // Around every interstitial and rewarded video the manager shows.
  SafeEvent<const AdWillBeShownEventArgs&>& AdWillBeShown() { return adWillBeShown_; }
  SafeEvent<const AdWasShownEventArgs&>& AdWasShown() { return adWasShown_; }
  // The same for one format only.
  SafeEvent<const AdWillBeShownEventArgs&>& InterstitialWillBeShown() { return interstitialWillBeShown_; }
  SafeEvent<const AdWasShownEventArgs&>& InterstitialWasShown() { return interstitialWasShown_; }
  SafeEvent<const AdWillBeShownEventArgs&>& RewardedVideoWillBeShown() { return rewardedVideoWillBeShown_; }
  SafeEvent<const AdWasShownEventArgs&>& RewardedVideoWasShown() { return rewardedVideoWasShown_; }
  // A banner has loaded (no placement).
  SafeEvent<const AdWasShownEventArgs&>& BannerAdWasShown() { return bannerAdWasShown_; }

 protected:
  AdStats stats_;
  SafeEvent<const AdWillBeShownEventArgs&> adWillBeShown_;
  SafeEvent<const AdWasShownEventArgs&> adWasShown_;
  SafeEvent<const AdWillBeShownEventArgs&> interstitialWillBeShown_;
  SafeEvent<const AdWasShownEventArgs&> interstitialWasShown_;
  SafeEvent<const AdWillBeShownEventArgs&> rewardedVideoWillBeShown_;
  SafeEvent<const AdWasShownEventArgs&> rewardedVideoWasShown_;
  SafeEvent<const AdWasShownEventArgs&> bannerAdWasShown_;
};

}  // namespace ads
