#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/providers/ad_provider.h"

namespace ads {

// The post-bid provider: Google interstitials and rewarded videos through
// the maker's Google plug-in. Its messages come to the scene object
// kCallbackObject (made by Init while a loop runs) and raise the provider
// events when subscribed; hidden and display-failed finish the pending
// show, a rewarded one with whether the reward message came. Bridge
// failures of a request or show reach the caller. Main thread.
class GoogleAdProvider final : public AdProvider {
 public:
  static constexpr const char* kName = "google";
  static constexpr const char* kCallbackObject = "CalmorrenGoogleAdProviderCallbacks";
  static constexpr const char* kInterstitialClass = "com.calmorren.googleadprovider.GoogleInterstitialAdProvider";
  static constexpr const char* kRewardedClass = "com.calmorren.googleadprovider.GoogleRewardedVideoAdProvider";

  [[nodiscard]] std::string Name() const override { return kName; }
  engine::Task<> Init(IAdsFacade& adManager) override;
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) override;
  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) override;

  // A message of the plug-in; one that is no JSON object or has no action
  // is logged and dropped.
  void ProcessCallback(const std::string& message);

  // A loaded ad's message as the plug-in sends it, for runs without it.
  static std::string FakePayloadForAdUnit(const std::string& adUnitId);

 private:
  void Dispatch(const std::string& action, const Calmorren::Serialization::Json& message);

  std::function<void()> interstitialCallback_;
  bool rewardedVideoResult_ = false;
  std::function<void(bool)> rewardedVideoCallback_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ads
