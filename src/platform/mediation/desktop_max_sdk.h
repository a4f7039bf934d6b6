#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/player_loop.h"
#include "platform/mediation/max_scenario.h"
#include "platform/mediation/max_sdk.h"

namespace platform::mediation {

// The mediation SDK on the desktop, answering as its scenario says. Every
// callback comes on the frame loop, at least a frame and the scenario's
// latency after the call. A unit fills when its outcome does and the
// "jC7Fp" floor it was given is not above its price; a loaded ad is ready
// until shown or until it expires. A show reports the revenue (and a
// scripted click) at once, stays on screen for its countdown, then on
// close reports the reward (a rewarded video watched to the end) and
// hidden; a show without a ready ad fails to display. A banner loads, and
// refreshes every period, only while shown. With `autoClose`
// (headless) a show closes itself when its countdown ends; otherwise the
// screen's close button closes it. Work still pending when the SDK goes is
// dropped.
class DesktopMaxSdk final : public MaxSdk {
 public:
  // The full-screen ad on screen.
  struct ShowingAd {
    std::string AdUnitId;
    bool Rewarded = false;
    MaxAdInfo Ad;
    double Remaining = 0;
    // The close button is offered.
    bool Closable = false;
  };

  struct BannerState {
    std::string AdUnitId;
    int Position = kBottomCenter;
    bool Visible = false;
    // The ad it shows; none until its first load.
    std::optional<MaxAdInfo> Ad;
    int Loads = 0;
  };

  DesktopMaxSdk(engine::PlayerLoop& loop, MaxScenario scenario, bool autoClose);
  DesktopMaxSdk(const DesktopMaxSdk&) = delete;
  DesktopMaxSdk& operator=(const DesktopMaxSdk&) = delete;
  ~DesktopMaxSdk() override;

  void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) override;
  void SetUserId(const std::string& userId) override;
  void SetVerboseLogging(bool enabled) override;
  void SetMuted(bool muted) override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;

  void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value) override;
  void LoadInterstitial(const std::string& adUnitId) override;
  [[nodiscard]] bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                        const std::optional<std::string>& customData) override;

  void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                   const std::string& value) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                      const std::optional<std::string>& customData) override;

  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void CreateBanner(const std::string& adUnitId, int position) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;

  void ShowMediationDebugger() override;
  [[nodiscard]] bool IsTablet() const override;

  // Applies to the loads and shows that start from now on.
  void SetScenario(MaxScenario scenario) { scenario_ = std::move(scenario); }
  [[nodiscard]] const MaxScenario& Scenario() const { return scenario_; }
  void SetOutcome(const std::string& adUnitId, MaxAdOutcome outcome) { scenario_.AdUnits[adUnitId] = outcome; }

  // Every call received, in order, written "Name(arg, ...)"; "null" for a
  // value not given.
  [[nodiscard]] const std::vector<std::string>& Calls() const { return calls_; }
  [[nodiscard]] bool Initialized() const { return initialized_; }

  // The ad on screen; null when none.
  [[nodiscard]] const ShowingAd* Showing() const { return show_ ? &show_->ad : nullptr; }
  // The close button: false (nothing happens) unless an ad is on screen
  // and may be closed.
  bool CloseAd();
  // A click on the ad on screen, or on the banner.
  void ClickAd();
  void ClickBanner();
  [[nodiscard]] const std::optional<BannerState>& BannerOnScreen() const { return banner_; }

  // Raised when an ad comes on screen, each frame it stays and when it goes.
  engine::Event<>& ShowChanged() { return showChanged_; }
  // Raised when the banner is created, loads, shows, hides or goes.
  engine::Event<>& BannerChanged() { return bannerChanged_; }

 private:
  enum class Format { Interstitial, Rewarded };

  struct UnitState {
    std::map<std::string, std::string> extraParameters;
    bool loading = false;
    std::optional<MaxAdInfo> ready;
    double readyUntil = 0;
  };

  struct Show {
    Format format;
    ShowingAd ad;
    double startedAt = 0;
  };

  void Record(std::string call) { calls_.push_back(std::move(call)); }
  [[nodiscard]] double Now() const;
  // Runs `action` a frame and `seconds` later, unless the SDK has gone.
  void After(double seconds, std::function<void()> action);
  static engine::Task<> RunAfter(double seconds, std::function<void()> action, engine::CancellationToken token);

  MaxFullscreenCallbacks& CallbacksOf(Format format);
  std::map<std::string, UnitState>& UnitsOf(Format format) { return units_[static_cast<int>(format)]; }
  [[nodiscard]] bool IsReady(Format format, const std::string& adUnitId) const;
  // The scripted ad for `adUnitId`, or none when it does not fill at
  // `extraParameters`' floor.
  [[nodiscard]] std::optional<MaxAdInfo> Fill(const std::string& adUnitId,
                                              const std::map<std::string, std::string>& extraParameters) const;
  void Load(Format format, const std::string& adUnitId);
  void StartShow(Format format, const std::string& adUnitId);
  void FailDisplay(Format format, const std::string& adUnitId, MaxErrorCode code);
  static engine::Task<> Present(DesktopMaxSdk* sdk, int serial, bool click, engine::CancellationToken token);
  void Tick();
  void LoadBanner(int serial);

  engine::PlayerLoop& loop_;
  MaxScenario scenario_;
  bool autoClose_;
  bool initialized_ = false;
  std::vector<std::string> calls_;
  std::map<std::string, UnitState> units_[2];
  std::map<std::string, std::map<std::string, std::string>> bannerExtraParameters_;
  std::optional<Show> show_;
  int showSerial_ = 0;
  std::optional<BannerState> banner_;
  int bannerSerial_ = 0;
  // A load came due while the banner was hidden.
  bool bannerLoadWaiting_ = false;
  engine::Event<> showChanged_;
  engine::Event<> bannerChanged_;
  engine::CancellationTokenSource cancel_;
};

}  // namespace platform::mediation
