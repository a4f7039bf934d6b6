#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ads/providers/ad_provider.h"

namespace ads {

// A provider that loads and shows nothing by itself: requests are only
// remembered and the Debug operations script every outcome. Its flags are
// one-shot, cleared by the next show of their format.
class DummyAdProvider final : public AdProvider {
 public:
  static constexpr const char* kName = "dummy";
  static constexpr const char* kInterstitialAdUnit = "dummy_interstitial";
  static constexpr const char* kRewardedVideoAdUnit = "dummy_rewarded";

  explicit DummyAdProvider(std::string name = kName) : name_(std::move(name)) {}

  [[nodiscard]] std::string Name() const override { return name_; }
  // Ready 10 ms later.
  engine::Task<> Init(IAdsFacade& adManager) override;

  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) override;
  void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) override;
  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) override;
  void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) override;

  // How long a show lasts before its close callback.
  std::chrono::milliseconds TestAdDuration{1};

  // Loads `adInfo` (a dummy-network ad when none) for `adUnitId`, or for
  // the last requested id (the format's default id before any request).
  void DebugLoad(AdFormat format, std::optional<AdInfo> adInfo = std::nullopt,
                 std::optional<std::string> adUnitId = std::nullopt);
  // Fails the load of `adUnitId` (or the last requested id) with "FAILED".
  void DebugFailToLoad(AdFormat format, std::optional<std::string> adUnitId = std::nullopt);
  // The next show of the format fails to display.
  void DebugFailedToDisplay(AdFormat format) { State(format).failToDisplay = true; }
  // The next show of the format reports a click.
  void DebugInvokeClickedDuringShow(AdFormat format) { State(format).click = true; }
  // The next expiry check of a loaded unit of that id expires it.
  void DebugExpireAdUnit(const std::string& adUnitId) { expired_.insert(adUnitId); }

 private:
  struct FormatState {
    std::optional<std::string> lastRequested;
    std::map<std::string, AdInfo> loaded;
    bool failToDisplay = false;
    bool click = false;
  };

  FormatState& State(AdFormat format) { return format == AdFormat::Interstitial ? interstitial_ : rewarded_; }
  void Show(AdFormat format, const std::string& adUnitId, std::function<void()> onClosed);
  void CheckIfExpired(AdFormat format, const std::string& adUnitId, IAdUnit& unit);
  static engine::Task<> CloseAfter(std::chrono::milliseconds duration, std::function<void()> onClosed);

  std::string name_;
  FormatState interstitial_;
  FormatState rewarded_;
  std::set<std::string> expired_;
};

}  // namespace ads
