#pragma once

#include <memory>

#include "ads/api/i_ad_manager.h"
#include "ads/api/rewarded_video_placement.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "device/api/i_notification_tip.h"
#include "engine/async/task.h"

namespace puzzle {

// The services a rewarded video inside a level goes through.
struct RewardedVideoServices {
  std::shared_ptr<ads::IAdManager> adManager;
  std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics;
  std::shared_ptr<device::INotificationTip> notificationTip;
};

// Shows a rewarded video for `placement` from the game screen and completes
// with whether the reward was earned. A video that is refused, unavailable
// or fails (the ad call or its task throwing) counts as not earned and shows
// the ad-failure tip for 3 seconds. Never throws.
engine::Task<bool> WatchRewardedVideo(RewardedVideoServices services, ads::RewardedVideoPlacement placement);

// Sets a flag for its lifetime, so a coroutine's "in progress" flag is
// cleared on every exit.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace puzzle
