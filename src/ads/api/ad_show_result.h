#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/api/ad_info.h"
#include "engine/async/task.h"

namespace ads {

// What a request for a full-screen ad gives back at once.
struct AdShowResult {
  // The show started.
  bool WasShown = false;
  // Completes when the show has ended: true for an interstitial, whether
  // the reward was earned for a rewarded video; false for a refused show.
  engine::Task<bool> Task;
  // The ads of a started show; an interstitial pair adds its second.
  std::shared_ptr<const std::vector<ads::AdInfo>> Ads{};
  // The ad whose show started; none for a refused or failed show.
  std::optional<ads::AdInfo> AdInfo{};

  // A show that did not start: its task is already false.
  static AdShowResult Fail() { return {.Task = engine::Task<bool>::FromResult(false)}; }
};

}  // namespace ads
