#pragma once

#include "ads/api/ad_show_events.h"
#include "ads/api/ad_show_result.h"
#include "ads/api/interstitial_placement.h"
#include "ads/api/rewarded_video_placement.h"
#include "engine/runtime/event.h"

namespace ads {

enum class BannerType { Banner = 1, BigBanner = 2 };

class IAdManager {
 public:
  virtual ~IAdManager() = default;
  // Returns at once; the result's task tells whether the reward was earned.
  virtual AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement) = 0;
  // Returns at once; the result's task tells the ad's outcome. Managers
  // without interstitials show nothing.
  virtual AdShowResult ShowInterstitial(const InterstitialPlacement& /*placement*/) {
    return {false, engine::Task<bool>::FromResult(false)};
  }
  // Whether a video or an interstitial is loaded and ready to show now.
  [[nodiscard]] virtual bool HasCachedRewardedVideo() const { return false; }
  [[nodiscard]] virtual bool HasCachedInterstitial() const { return false; }
  // The kind of banner the manager shows: the big one on tablet-class
  // devices when its mediation says so.
  [[nodiscard]] virtual BannerType GetBannerType() const { return BannerType::Banner; }
  // Managers without a banner ignore these.
  virtual void ShowBanner() {}
  virtual void HideBanner() {}

  // Around every interstitial and rewarded video the manager shows.
  engine::Event<const AdWillBeShownEventArgs&>& AdWillBeShown() { return adWillBeShown_; }
  engine::Event<const AdWasShownEventArgs&>& AdWasShown() { return adWasShown_; }

 protected:
  engine::Event<const AdWillBeShownEventArgs&> adWillBeShown_;
  engine::Event<const AdWasShownEventArgs&> adWasShown_;
};

}  // namespace ads
