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

namespace puzzle::testing {

class RecordingHaptics final : public device::IHapticService {
 public:
  void TriggerGlimoType(device::GlimoHapticType type) override { triggered.push_back(type); }
  void ChangeHapticState(bool) override {}
  void TriggerStandardType(Calmorren::HapticFeedback::HapticType) override {}
  void TriggerCustomShapes(const std::vector<device::HapticShapeConfig>&) override {}
  [[nodiscard]] long Count(device::GlimoHapticType type) const {
    return std::count(triggered.begin(), triggered.end(), type);
  }
  std::vector<device::GlimoHapticType> triggered;
};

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
  enum class Mode { Grant, Refuse, Unavailable, Hold, ThrowOnCall, FaultTask };

  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) override {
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
    pending = engine::TaskCompletionSource<bool>();
    return {true, pending->GetTask()};
  }
  void Finish(bool granted) {
    auto source = std::move(*pending);
    pending.reset();
    source.TrySetResult(granted);
  }

  Mode mode = Mode::Grant;
  std::vector<std::string> placements;
  std::optional<engine::TaskCompletionSource<bool>> pending;
};

class RecordingAudio final : public meta::AudioService {
 public:
  void PlayBottleSelect() override { played.push_back("BottleSelect"); }
  void PlayBottleDeselect() override { played.push_back("BottleDeselect"); }
  void PlayBottlePour() override { played.push_back("BottlePour"); }
  void PlayBottleBigCompleted() override { played.push_back("BottleBigCompleted"); }
  void PlayBottleRegularCompleted() override { played.push_back("BottleRegularCompleted"); }
  void PlayOrderPlace() override { played.push_back("OrderPlace"); }
  void PlayBottleFlyToOrder() override { played.push_back("BottleFlyToOrder"); }
  void PlayOrderComplete() override { played.push_back("OrderComplete"); }
  void PlayBottleUnlockBushes() override { played.push_back("BottleUnlockBushes"); }
  void PlayBottleUnlockCurtain() override { played.push_back("BottleUnlockCurtain"); }
  void PlayBottleAd() override { played.push_back("BottleAd"); }
  void PlayPowerUpPerformShuffle() override { played.push_back("PowerUpPerformShuffle"); }
  void PlayForwardButtonPressed() override { played.push_back("ForwardButtonPressed"); }
  void PlayBackButtonPressed() override { played.push_back("BackButtonPressed"); }
  [[nodiscard]] long Count(const std::string& name) const { return std::count(played.begin(), played.end(), name); }
  std::vector<std::string> played;
};

}  // namespace puzzle::testing
