/*
 * Runs one rewarded video from start to result and turns each failure of the ad call into a plain
 * false with a tip for the player.
 */
#include "puzzle/mechanics/rewarded_video.h"

#include <exception>

#include "engine/runtime/log.h"

namespace puzzle {
namespace {

constexpr const char* kGameScreen = "GameScreen";
constexpr float kAdFailureTipSeconds = 3.0f;

}  // namespace

engine::Task<bool> WatchRewardedVideo(RewardedVideoServices services, ads::RewardedVideoPlacement placement) {
  services.metaDataAnalytics->SetScreenName(kGameScreen);
  // Kept outside the try block so that it survives an exception: the tip can then tell a video
  // that failed after it was shown from one that never appeared.
  bool wasShown = false;
  bool granted = false;
  try {
    ads::AdShowResult result = services.adManager->ShowRewardedVideo(placement);
    wasShown = result.WasShown;
    granted = co_await result.Task;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    granted = false;
  }
  if (!granted) services.notificationTip->ShowAdFailure(wasShown, kAdFailureTipSeconds);
  co_return granted;
}

}  // namespace puzzle
