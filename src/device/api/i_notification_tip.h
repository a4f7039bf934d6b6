#pragma once

#include <string>

namespace device {

// The short notification tip screen of the game.
class INotificationTip {
 public:
  static constexpr const char* kAdNotWatchedText = "You should watch the ad to get the reward";
  static constexpr const char* kAdNotAvailableText = "Ad not available.";

  virtual ~INotificationTip() = default;
  // Shows `message` for `duration` seconds or until the screen is touched;
  // returns at once. Stand-ins that only report ad failures ignore it.
  virtual void Show(const std::string& /*message*/, float /*duration*/) {}
  // Shows why a rewarded video gave nothing (kAdNotWatchedText when a video
  // was shown, kAdNotAvailableText when none was) for `duration` seconds,
  // then removes it; returns at once.
  virtual void ShowAdFailure(bool wasShown, float duration) = 0;
};

}  // namespace device
