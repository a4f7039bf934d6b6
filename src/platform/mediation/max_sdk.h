#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"

namespace platform::mediation {

// One impression as the mediation reports it; Revenue is what this
// impression earned, in US dollars.
struct MaxAdInfo {
  std::string CreativeIdentifier;
  std::string NetworkName;
  double Revenue = 0;
  bool operator==(const MaxAdInfo&) const = default;
};

// The error codes the mediation reports.
enum class MaxErrorCode : int {
  Unspecified = -1,
  NoFill = 204,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
};

// The code's name ("NoFill"); none for a number outside the list.
std::optional<std::string_view> MaxErrorCodeName(int code);

struct MaxErrorInfo {
  int Code = static_cast<int>(MaxErrorCode::Unspecified);
};

struct MaxReward {
  std::string Label;
  int Amount = 0;
};

// Callbacks carry the ad unit id and, where the mediation has one, the ad.
using MaxAdEvent = engine::Event<const std::string&, const std::optional<MaxAdInfo>&>;
using MaxErrorEvent = engine::Event<const std::string&, const MaxErrorInfo&>;

struct MaxFullscreenCallbacks {
  MaxAdEvent OnAdLoadedEvent;
  MaxErrorEvent OnAdLoadFailedEvent;
  MaxErrorEvent OnAdDisplayFailedEvent;
  MaxAdEvent OnAdRevenuePaidEvent;
  MaxAdEvent OnAdClickedEvent;
  MaxAdEvent OnAdHiddenEvent;
};

struct MaxRewardedCallbacks : MaxFullscreenCallbacks {
  engine::Event<const std::string&, const MaxReward&> OnAdReceivedRewardEvent;
};

struct MaxBannerCallbacks {
  MaxAdEvent OnAdLoadedEvent;
  MaxErrorEvent OnAdLoadFailedEvent;
  MaxAdEvent OnAdClickedEvent;
};

// The AppLovin MAX mediation SDK as the ads SDK drives it, under the SDK's
// own names. Every callback arrives on the main thread, never inside the
// call that caused it. A show ends with hidden or display-failed.
class MaxSdk {
 public:
  // Positions of the mediation's list that the game uses.
  static constexpr int kTopCenter = 1;
  static constexpr int kBottomCenter = 7;
  // The extra parameter carrying a unit's CPM floor.
  static constexpr const char* kCpmFloorKey = "jC7Fp";

  virtual ~MaxSdk() = default;

  // None initialises every ad unit; raises OnSdkInitializedEvent when done.
  virtual void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

  virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                const std::optional<std::string>& customData) = 0;

  virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                              const std::optional<std::string>& customData) = 0;

  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void CreateBanner(const std::string& adUnitId, int position) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  virtual void ShowMediationDebugger() = 0;
  [[nodiscard]] virtual bool IsTablet() const = 0;

  engine::Event<> OnSdkInitializedEvent;
  MaxFullscreenCallbacks Interstitial;
  MaxRewardedCallbacks Rewarded;
  MaxBannerCallbacks Banner;
};

}  // namespace platform::mediation
