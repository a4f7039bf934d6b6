#pragma once

#include <memory>
#include <vector>

#include "ads/api/ad_info.h"
#include "engine/async/task.h"

namespace ads {

// What a request for a rewarded video gives back at once.
struct AdShowResult {
  // A video was shown at all.
  bool WasShown = false;
  // Completes with true when the reward was earned, false otherwise.
  engine::Task<bool> Task;
  // The ads of a started show; an interstitial pair adds its second.
  std::shared_ptr<const std::vector<AdInfo>> Ads{};
};

}  // namespace ads
