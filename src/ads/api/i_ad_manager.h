#pragma once

#include "ads/api/ad_show_result.h"
#include "ads/api/rewarded_video_placement.h"

namespace ads {

class IAdManager {
 public:
  virtual ~IAdManager() = default;
  // Returns at once; the result's task tells whether the reward was earned.
  virtual AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement) = 0;
};

}  // namespace ads
