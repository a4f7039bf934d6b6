#pragma once

#include "ads/api/ad_info.h"
#include "ads/api/ads_config.h"
#include "engine/runtime/event.h"

namespace ads {

class AdManager;

// The game's wish for a banner, kept apart from whether it may show now:
// the wish may come before start-up (the banner then shows when start-up
// ends) and a full-screen house video suppresses the banner while it plays.
// The banner is on screen only while the manager is initialised, the wish
// is set, the banner controller allows banners and nothing suppresses it.
// Every banner load counts as one banner impression.
class BannerControl {
 public:
  explicit BannerControl(AdManager& adManager) : adManager_(adManager) {}
  BannerControl(const BannerControl&) = delete;
  BannerControl& operator=(const BannerControl&) = delete;

  void ShowBanner(BannerPosition position);
  void HideBanner();
  // Hides the banner without dropping the wish; Unsuppress shows it again
  // if it is still wanted.
  void SuppressBanner();
  void UnsuppressBanner();
  // Wanted and allowed by the controller (suppressed or not).
  [[nodiscard]] bool IsShowingBanner() const { return isShowingBanner_; }
  // The wish alone.
  [[nodiscard]] bool BannerShouldBeShown() const { return bannerShouldBeShown_; }
  // The floor of the last banner request; -1 for none.
  [[nodiscard]] float BannerCpmFloor() const { return bannerCpmFloor_; }

  // At the end of start-up: hears the primary provider's banner events and
  // shows the banner asked for meanwhile.
  void StartUpFinished();

 private:
  void ShowWished();
  void OnBannerClicked(const AdInfo& adInfo) const;
  void OnBannerLoaded(const AdInfo& adInfo);

  AdManager& adManager_;
  bool bannerShouldBeShown_ = false;
  bool bannerShouldBeSuppressed_ = false;
  bool isShowingBanner_ = false;
  float bannerCpmFloor_ = -1;
  engine::Subscription bannerClicked_;
  engine::Subscription bannerLoaded_;
};

}  // namespace ads
