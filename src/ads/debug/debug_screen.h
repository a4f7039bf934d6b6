#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/debug/debug_screen_controls.h"
#include "ads/providers/ad_format.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

namespace ads {

class AdManager;
class FakeAdProvider;
class IAdUnit;

// The ads debug screen ("CalmorrenAdsDebugScreen"), for internal test
// users: versions, the primary mediation, the advertising id, the ranked
// units of both formats (each loaded one can be shown at the chosen
// placement), the banner, the mediation debugger, and switches for the
// networks' debug logs, fake ads, their auto-load, the pacing-rules bypass
// and the Meta test mode. Its switches live in preferences and providers
// and outlast it. The unit lists and fake-ad buttons refresh every
// kRefreshSeconds, the clock every second; all of it stops with the
// screen. Every Show makes another instance.
class DebugScreen final : public engine::ComponentBase<DebugScreen> {
 public:
  static constexpr const char* kTemplate = "CalmorrenAdsDebugScreen";
  static constexpr const char* kPlatform = "Android";
  static constexpr const char* kRulesBypassPrefsKey = "KVR_AdManager_RulesBypassEnabled";
  static constexpr const char* kShowBannerAdButtonText = "Show Banner";
  static constexpr const char* kHideBannerAdButtonText = "Hide Banner";
  static constexpr const char* kUnauthorizedIdfa = "00000000-0000-0000-0000-000000000000";
  static constexpr double kRefreshSeconds = 0.8;
  static constexpr double kClockSeconds = 1;
  static constexpr double kMessageSeconds = 1;

  DebugScreen() = default;
  // A copy keeps the template's references, none of the state.
  DebugScreen(const DebugScreen& other);

  // Opens an instance for `adManager`; outside debug mode, or without the
  // template, logs one error and opens nothing.
  static void Show(AdManager& adManager);

  // Set in the template.
  engine::ObjectRef<engine::TextLabel> idfa, idfaStatus, infoText;
  engine::ObjectRef<engine::Toggle> mediationLogsToggle, fakeAdsEnabledToggle, fakeAdsAutoLoadToggle, freqRulesToggle,
      metaTestModeToggle;
  engine::ObjectRef<engine::TextLabel> toggleBannerAdsText;
  engine::ObjectRef<DebugScreenAdPlacementsDropdown> interstitialAdPlacements, rewardedVideoAdPlacements;
  std::vector<engine::ObjectRef<DebugScreenAdUnitButton>> interstitialAdButtons, rewardedAdUnitButtons;
  engine::ObjectRef<engine::TextLabel> packageVersionText, currentPlatformText, primaryMediationText;
  engine::ObjectRef<engine::TextLabel> timeCounterText, timeCounterBeforeShowText, timeCounterAfterShowText,
      timeNowText;
  engine::ObjectRef<DebugScreenLoadAdButton> loadFakeAdInterstitialButton, loadFakeAdRewardedVideoButton;

  // Handlers the template binds to its controls.
  void Close();
  void ShowMediationDebugger();
  void ToggleBannerAd();
  void LoadOrExpireFakeAdInterstitial();
  void LoadOrExpireFakeAdRewardedVideo();
  void MediationLogs();
  void EnableFakeAds();
  void EnableFakeAdsAutoLoad();
  void SetRules();
  void SetMetaTestMode();
  void IdfaButtonPressed();

  [[nodiscard]] double TimeCounter() const { return timeCounter_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override { alive_.reset(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  static engine::Task<> StartAsync(DebugScreen* self, std::weak_ptr<int> alive);
  static engine::Task<> UpdateIdfaLabels(DebugScreen* self, std::weak_ptr<int> alive);
  static engine::Task<> OnIdfaButton(DebugScreen* self, std::weak_ptr<int> alive);
  static engine::Task<> ShowUnit(DebugScreen* self, std::weak_ptr<int> alive, AdFormat format,
                                 std::shared_ptr<IAdUnit> unit);
  void ShowMessage(std::string message);
  void RestoreControls();
  void RefreshUnitButtons();
  void RefreshUnitButtons(AdFormat format, const std::vector<engine::ObjectRef<DebugScreenAdUnitButton>>& buttons);
  void RefreshFakeAdButtons();
  void RefreshFakeAdButton(AdFormat format, DebugScreenLoadAdButton* button);
  void LoadOrExpireFakeAd(AdFormat format);
  void RefreshClock();
  [[nodiscard]] FakeAdProvider* Fake() const;

  AdManager* adManager_ = nullptr;
  double timeCounter_ = 0;
  bool started_ = false;
  double nextRefresh_ = 0;
  double nextClock_ = 0;
  // Gone with the screen: what it awaits then touches nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ads
