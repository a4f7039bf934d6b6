#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "device/api/i_haptic_service.h"
#include "device/api/i_notification_tip.h"
#include "engine/async/completion_source.h"
#include "meta/api/audio_service.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"

namespace puzzle::testing {

class RecordingTip final : public device::INotificationTip {
 public:
  struct Shown {
    bool wasShown;
    float duration;
  };
  void ShowAdFailure(bool wasShown, float duration) override { shown.push_back({wasShown, duration}); }
  std::vector<Shown> shown;
};

class RecordingMetaData final : public analytics::IMetaDataAnalytics {
 public:
  [[nodiscard]] const std::string& ScreenName() const override { return screenName; }
  // The counter rises on each call, even when the name is unchanged, so a test can tell a repeated
  // set from none.
  void SetScreenName(std::string name) override {
    screenName = std::move(name);
    ++sets;
  }
  std::string screenName;
  int sets = 0;
};

// A rewarded video whose outcome the test decides: answered at once, held
// until Finish, or failing.
class FakeAdManager final : public ads::IAdManager {
 public:
  // ThrowOnCall fails inside ShowRewardedVideo, before there is a task; FaultTask reports the
  // video as shown and returns a task that already carries the exception. Refuse and Unavailable
  // both yield false, but only Refuse counts as shown.
  enum class Mode { Grant, Refuse, Unavailable, Hold, ThrowOnCall, FaultTask };

  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) override {
    // Recorded before the mode is looked at, so a call that throws is listed too.
    placements.push_back(placement.Name);
    switch (mode) {
      case Mode::Grant: return {true, engine::Task<bool>::FromResult(true)};
      case Mode::Refuse: return {true, engine::Task<bool>::FromResult(false)};
      case Mode::Unavailable: return {false, engine::Task<bool>::FromResult(false)};
      case Mode::ThrowOnCall: throw std::runtime_error("ad network down");
      case Mode::FaultTask: {
        engine::TaskCompletionSource<bool> failing;
        failing.TrySetException(std::make_exception_ptr(std::runtime_error("ad crashed")));
        return {true, failing.GetTask()};
      }
      case Mode::Hold: break;
    }
    // Only one held video is tracked: another Hold call replaces the source that Finish will
    // answer.
    pending = engine::TaskCompletionSource<bool>();
    return {true, pending->GetTask()};
  }
  // Valid only while a Hold video is pending, since the optional is dereferenced unchecked. It is
  // emptied before the result is set, so code that resumes on the result and asks for another held
  // video does not have its new source cleared.
  void Finish(bool granted) {
    auto source = std::move(*pending);
    pending.reset();
    source.TrySetResult(granted);
  }

  Mode mode = Mode::Grant;
  std::vector<std::string> placements;
  std::optional<engine::TaskCompletionSource<bool>> pending;
};

}  // namespace puzzle::testing
