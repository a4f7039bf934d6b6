/*
 * Runs a debug panel over one AdManager. Show checks the debug mode, instantiates the template and
 * hands it the manager, without which Start does nothing. StartAsync waits for the advertising id,
 * fills the labels, restores the switches and only then sets started_, which lets Update refresh
 * the buttons and the clock on their timers. The handlers push a control's state into the manager,
 * a provider or the preferences. Coroutines take the screen as a raw pointer with a weak copy of
 * alive_, and test that after each await before touching the screen again.
 */
#include "ads/debug/debug_screen.h"

#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "ads/api/placements.h"
#include "ads/core/ad_manager.h"
#include "ads/debug/ad_unit_status_text.h"
#include "ads/fake/built_in_template.h"
#include "ads/fake/fake_ad_provider.h"
#include "ads/host/package_version.h"
#include "ads/networks/native_ad_provider.h"
#include "engine/async/awaitables.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/transform.h"
#include "engine/ui/clipboard.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

std::string Seconds(double seconds) { return fmt::format("{:.1f}", seconds); }

// A label the template leaves unset is skipped, so callers need no check of their own.
void SetText(const engine::ObjectRef<engine::TextLabel>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

// Null when the lookup gives null and also when the provider is of another type, so callers have
// to test the result.
NativeAdProvider* MetaProvider(const AdManager& manager) {
  return dynamic_cast<NativeAdProvider*>(manager.ProviderNamed("meta"));
}

template <class Placement>
std::vector<std::string> Ids(const std::vector<Placement>& placements) {
  std::vector<std::string> ids;
  for (const auto& placement : placements) ids.push_back(placement.Name);
  return ids;
}

// The placement the dropdown names, "debug_always_show" without one.
template <class Placement>
Placement ChosenPlacement(const std::vector<Placement>& all,
                          const engine::ObjectRef<DebugScreenAdPlacementsDropdown>& dropdown) {
  if (dropdown) {
    // The dropdown knows only names, so the name is matched back to the full placement. A name no
    // placement carries falls through to the default, as a missing dropdown does.
    const std::string selected = dropdown->SelectedPlacement();
    for (const auto& placement : all)
      if (placement.Name == selected) return placement;
  }
  return Placement{DebugScreenAdPlacementsDropdown::kAlwaysShowPlacement};
}

// Runs detached from ShowMessage. `alive` has to be tested first: after the delay `screen` may be
// destroyed, and reading infoText through it would touch freed memory.
engine::Task<> HideMessageLater(DebugScreen* screen, std::weak_ptr<int> alive) {
  co_await engine::Delay(DebugScreen::kMessageSeconds);
  if (alive.expired() || !screen->infoText) co_return;
  screen->infoText->gameObject().SetActive(false);
}

}  // namespace

// Each template reference has to be named here, because this constructor default-initialises what
// it leaves out: a new control missing from the list would be unset in the copy. The state members
// start from their defaults; alive_ gets a token of its own, so destroying one instance does not
// end the other's coroutines.
DebugScreen::DebugScreen(const DebugScreen& other)
    : ComponentBase(other),
      idfa(other.idfa),
      idfaStatus(other.idfaStatus),
      infoText(other.infoText),
      mediationLogsToggle(other.mediationLogsToggle),
      fakeAdsEnabledToggle(other.fakeAdsEnabledToggle),
      fakeAdsAutoLoadToggle(other.fakeAdsAutoLoadToggle),
      freqRulesToggle(other.freqRulesToggle),
      metaTestModeToggle(other.metaTestModeToggle),
      toggleBannerAdsText(other.toggleBannerAdsText),
      interstitialAdPlacements(other.interstitialAdPlacements),
      rewardedVideoAdPlacements(other.rewardedVideoAdPlacements),
      interstitialAdButtons(other.interstitialAdButtons),
      rewardedAdUnitButtons(other.rewardedAdUnitButtons),
      packageVersionText(other.packageVersionText),
      currentPlatformText(other.currentPlatformText),
      primaryMediationText(other.primaryMediationText),
      timeCounterText(other.timeCounterText),
      timeCounterBeforeShowText(other.timeCounterBeforeShowText),
      timeCounterAfterShowText(other.timeCounterAfterShowText),
      timeNowText(other.timeNowText),
      loadFakeAdInterstitialButton(other.loadFakeAdInterstitialButton),
      loadFakeAdRewardedVideoButton(other.loadFakeAdRewardedVideoButton) {}

// Second half of cloning: the copied references still name the source's controls until `map`
// replaces them. A control added to the copy constructor has to be added here too.
void DebugScreen::RemapReferences(const engine::CloneMap& map) {
  for (auto* label :
       {&idfa, &idfaStatus, &infoText, &toggleBannerAdsText, &packageVersionText, &currentPlatformText,
        &primaryMediationText, &timeCounterText, &timeCounterBeforeShowText, &timeCounterAfterShowText, &timeNowText})
    *label = map(*label);
  for (auto* toggle :
       {&mediationLogsToggle, &fakeAdsEnabledToggle, &fakeAdsAutoLoadToggle, &freqRulesToggle, &metaTestModeToggle})
    *toggle = map(*toggle);
  interstitialAdPlacements = map(interstitialAdPlacements);
  rewardedVideoAdPlacements = map(rewardedVideoAdPlacements);
  for (auto* buttons : {&interstitialAdButtons, &rewardedAdUnitButtons})
    for (auto& button : *buttons) button = map(button);
  loadFakeAdInterstitialButton = map(loadFakeAdInterstitialButton);
  loadFakeAdRewardedVideoButton = map(loadFakeAdRewardedVideoButton);
}

void DebugScreen::Show(AdManager& adManager) {
  if (!adManager.Proxy().DebugMode()) {
    Log::Error("[KVRSDK][Ads] Failed to show debug screen. Not an internal test user.");
    return;
  }
  auto* screen = InstantiateBuiltIn<DebugScreen>(kTemplate);
  if (screen == nullptr) {
    Log::Error(std::string("[KVRSDK][Ads] Failed to show debug screen. The template \"") + kTemplate +
               "\" failed to load.");
    return;
  }
  // Has to be set before Start runs, since Start gives up on a null manager. Only the pointer is
  // kept, so the manager must outlive the screen.
  screen->adManager_ = &adManager;
}

FakeAdProvider* DebugScreen::Fake() const { return adManager_ ? adManager_->FakeAdProvider() : nullptr; }

void DebugScreen::Start() {
  if (adManager_ == nullptr) return;
  StartAsync(this, alive_).Forget();
}

engine::Task<> DebugScreen::StartAsync(DebugScreen* self, std::weak_ptr<int> alive) {
  // Everything below waits for the id; until it arrives Update only counts time.
  co_await UpdateIdfaLabels(self, alive);
  if (alive.expired()) co_return;
  AdManager& manager = *self->adManager_;
  SetText(self->packageVersionText, std::string("Version: ") + PackageVersion::Version + " Kestrum " +
                                        Calmorren::Kestrum::PackageVersion::Version);
  SetText(self->currentPlatformText, std::string("Platform: ") + kPlatform);
  const AdProvider* primary = manager.PrimaryProvider();
  SetText(self->primaryMediationText, "Primary mediation: " + (primary ? primary->Name() : std::string()));
  // The caption names what a press will do, not the present state: a banner that should be shown
  // gives "Hide Banner".
  SetText(self->toggleBannerAdsText, manager.BannerShouldBeShown() ? kHideBannerAdButtonText : kShowBannerAdButtonText);
  // Comes before the first refresh because RefreshFakeAdButton reads fakeAdsEnabledToggle, which
  // would still hold the template's value.
  self->RestoreControls();
  // The timers fire at once, then at their intervals.
  self->started_ = true;
  self->RefreshUnitButtons();
  self->RefreshFakeAdButtons();
  self->RefreshClock();
  // Counted from now, as the wait for the id may have taken a while: at 2.5 seconds the next
  // refresh is due at 3.3 and the next clock update at 3.5.
  self->nextRefresh_ = self->timeCounter_ + kRefreshSeconds;
  self->nextClock_ = self->timeCounter_ + kClockSeconds;
}

void DebugScreen::Update() {
  timeCounter_ += engine::PlayerLoop::Current().time().delta_time();
  SetText(timeCounterText, Seconds(timeCounter_));
  if (!started_) return;
  if (timeCounter_ >= nextRefresh_) {
    RefreshUnitButtons();
    RefreshFakeAdButtons();
    // Stepping from the due time, not from the present, keeps the rhythm free of drift. After a
    // long frame it catches up by one refresh per frame: due at 1.3 with the counter at 3.0, it
    // refreshes now and on the next two frames, for 2.1 and 2.9, and is then due at 3.7.
    nextRefresh_ += kRefreshSeconds;
  }
  if (timeCounter_ >= nextClock_) {
    RefreshClock();
    nextClock_ += kClockSeconds;
  }
}

void DebugScreen::RestoreControls() {
  // Without their change handlers: restoring changes nothing.
  if (freqRulesToggle) freqRulesToggle->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(kRulesBypassPrefsKey, 0) == 1);
  if (const FakeAdProvider* fake = Fake()) {
    if (fakeAdsEnabledToggle) fakeAdsEnabledToggle->SetIsOnWithoutNotify(fake->IsEnabled());
    if (fakeAdsAutoLoadToggle) fakeAdsAutoLoadToggle->SetIsOnWithoutNotify(fake->AutoLoad());
  }
  if (mediationLogsToggle) mediationLogsToggle->SetIsOnWithoutNotify(adManager_->DebugLogsEnabled());
  if (const NativeAdProvider* meta = MetaProvider(*adManager_); meta && metaTestModeToggle)
    metaTestModeToggle->SetIsOnWithoutNotify(meta->TestMode());
  if (interstitialAdPlacements)
    interstitialAdPlacements->Init(Ids(Placements::GetAllInterstitialPlacements()),
                                   DebugScreenAdPlacementsDropdown::kInterstitialPrefsKey);
  if (rewardedVideoAdPlacements)
    rewardedVideoAdPlacements->Init(Ids(Placements::GetAllRewardedVideoPlacements()),
                                    DebugScreenAdPlacementsDropdown::kRewardedVideoPrefsKey);
}

void DebugScreen::RefreshUnitButtons() {
  RefreshUnitButtons(AdFormat::Interstitial, interstitialAdButtons);
  RefreshUnitButtons(AdFormat::Rewarded, rewardedAdUnitButtons);
}

// Button i stands for units[i], and units beyond the last button are not offered. With two buttons
// and the units A (not loaded), B and C (both loaded), the first button shows A's status, the
// second B's, and C has none.
void DebugScreen::RefreshUnitButtons(AdFormat format,
                                     const std::vector<engine::ObjectRef<DebugScreenAdUnitButton>>& buttons) {
  const auto units = adManager_->SelectAdUnits(format);
  // The handler shares ownership of its unit, so a press shows the unit the button named even if
  // the ranking has changed since. A hidden button keeps its old handler, and the unit with it,
  // until Show replaces it.
  const auto show = [this, format](std::shared_ptr<IAdUnit> unit) {
    return [this, format, unit = std::move(unit)] { ShowUnit(this, alive_, format, unit).Forget(); };
  };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    DebugScreenAdUnitButton* button = buttons[i].get();
    if (button == nullptr) continue;
    const std::shared_ptr<IAdUnit> unit = i < units.size() ? units[i] : nullptr;
    // The first button always stands, for a show without a chosen unit.
    if (i == 0)
      button->Show(AdUnitStatusText(unit.get()), show(unit));
    else if (unit && unit->IsLoaded())
      button->Show(AdUnitStatusText(unit.get()), show(unit));
    else
      button->Hide();
  }
}

engine::Task<> DebugScreen::ShowUnit(DebugScreen* self, std::weak_ptr<int> alive, AdFormat format,
                                     std::shared_ptr<IAdUnit> unit) {
  SetText(self->timeCounterBeforeShowText, Seconds(self->timeCounter_));
  AdManager& manager = *self->adManager_;
  const AdShowResult result =
      format == AdFormat::Interstitial
          ? manager.ShowInterstitial(
                ChosenPlacement(Placements::GetAllInterstitialPlacements(), self->interstitialAdPlacements),
                std::move(unit))
          : manager.ShowRewardedVideo(
                ChosenPlacement(Placements::GetAllRewardedVideoPlacements(), self->rewardedVideoAdPlacements),
                std::move(unit));
  co_await result.Task;
  if (alive.expired()) co_return;
  SetText(self->timeCounterAfterShowText, Seconds(self->timeCounter_));
}

void DebugScreen::RefreshFakeAdButtons() {
  RefreshFakeAdButton(AdFormat::Interstitial, loadFakeAdInterstitialButton.get());
  RefreshFakeAdButton(AdFormat::Rewarded, loadFakeAdRewardedVideoButton.get());
}

// With nothing loaded the button offers a load, with a loaded unit its expiry. A set expired flag
// greys it out whatever the unit, and so does a "Fake ads" switch that is off or unset.
void DebugScreen::RefreshFakeAdButton(AdFormat format, DebugScreenLoadAdButton* button) {
  const FakeAdProvider* fake = Fake();
  if (button == nullptr || fake == nullptr) return;
  const bool interstitial = format == AdFormat::Interstitial;
  const bool expired = interstitial ? fake->IsInterstitialExpired() : fake->IsRewardedVideoExpired();
  button->SetInteractable(fakeAdsEnabledToggle && fakeAdsEnabledToggle->isOn() && !expired);
  // The same test as in LoadOrExpireFakeAd, so that caption and action agree; change both
  // together.
  const auto unit = fake->Unit(format);
  const bool loaded = unit && unit->IsLoaded();
  button->SetText(interstitial ? (loaded ? "Expire Fake Ad Interstitial" : "Load Fake Ad Interstitial")
                               : (loaded ? "Expire Fake Ad Rewarded Video" : "Load Fake Ad Rewarded Video"));
}

void DebugScreen::RefreshClock() {
  SetText(timeNowText, fmt::format("{:%H:%M:%S}", fmt::localtime(std::time(nullptr))));
}

// Destroys the topmost object of the hierarchy, so anything else under that root goes too.
// OnDestroy then releases alive_, and pending coroutines stop at their next check.
void DebugScreen::Close() { engine::Object::Destroy(&transform().root().gameObject()); }

void DebugScreen::ShowMediationDebugger() {
  if (adManager_) adManager_->ShowMediationDebugger();
}

void DebugScreen::ToggleBannerAd() {
  if (adManager_ == nullptr) return;
  if (adManager_->BannerShouldBeShown()) {
    adManager_->HideBanner();
    SetText(toggleBannerAdsText, kShowBannerAdButtonText);
  } else {
    adManager_->ShowBanner();
    SetText(toggleBannerAdsText, kHideBannerAdButtonText);
  }
}

void DebugScreen::LoadOrExpireFakeAdInterstitial() { LoadOrExpireFakeAd(AdFormat::Interstitial); }

void DebugScreen::LoadOrExpireFakeAdRewardedVideo() { LoadOrExpireFakeAd(AdFormat::Rewarded); }

// Loads when there is no unit or it is not loaded, else marks the loaded one expired. The button's
// look follows at the next timed refresh, not here.
void DebugScreen::LoadOrExpireFakeAd(AdFormat format) {
  FakeAdProvider* fake = Fake();
  if (fake == nullptr) return;
  const auto unit = fake->Unit(format);
  const bool interstitial = format == AdFormat::Interstitial;
  if (!unit || !unit->IsLoaded()) {
    interstitial ? fake->LoadInterstitial() : fake->LoadRewardedVideo();
  } else if (interstitial) {
    fake->SetIsInterstitialExpired(true);
  } else {
    fake->SetIsRewardedVideoExpired(true);
  }
}

void DebugScreen::MediationLogs() {
  if (adManager_ && mediationLogsToggle) adManager_->SetDebugLogsEnabled(mediationLogsToggle->isOn());
}

void DebugScreen::EnableFakeAds() {
  if (FakeAdProvider* fake = Fake(); fake && fakeAdsEnabledToggle) fake->SetIsEnabled(fakeAdsEnabledToggle->isOn());
}

void DebugScreen::EnableFakeAdsAutoLoad() {
  if (FakeAdProvider* fake = Fake(); fake && fakeAdsAutoLoadToggle) fake->SetAutoLoad(fakeAdsAutoLoadToggle->isOn());
}

// Goes straight to the preferences, so unlike the other switches it needs no manager.
void DebugScreen::SetRules() {
  if (freqRulesToggle) engine::PlayerPrefs::SetInt(kRulesBypassPrefsKey, freqRulesToggle->isOn() ? 1 : 0);
}

void DebugScreen::SetMetaTestMode() {
  if (adManager_ == nullptr || !metaTestModeToggle) return;
  if (NativeAdProvider* meta = MetaProvider(*adManager_)) meta->SetTestMode(metaTestModeToggle->isOn());
}

void DebugScreen::IdfaButtonPressed() {
  if (adManager_) OnIdfaButton(this, alive_).Forget();
}

// Needs a non-null adManager_, which Start and IdfaButtonPressed check before launching its
// callers. The status is read after the await, together with the id it describes.
engine::Task<> DebugScreen::UpdateIdfaLabels(DebugScreen* self, std::weak_ptr<int> alive) {
  IIDFAProxy& proxy = self->adManager_->Proxy().IDFA();
  const std::string id = co_await proxy.Get();
  if (alive.expired()) co_return;
  SetText(self->idfa, "IDFA: " + id);
  SetText(self->idfaStatus, "IDFA Status: " + proxy.Status());
}

// One button with two jobs: while the id equals kUnauthorizedIdfa a press asks for authorization
// and rereads both labels; with another id it copies the id.
engine::Task<> DebugScreen::OnIdfaButton(DebugScreen* self, std::weak_ptr<int> alive) {
  IIDFAProxy& proxy = self->adManager_->Proxy().IDFA();
  const std::string id = co_await proxy.Get();
  if (alive.expired()) co_return;
  if (id == kUnauthorizedIdfa) {
    co_await proxy.RequestAuthorization();
    if (alive.expired()) co_return;
    co_await UpdateIdfaLabels(self, alive);
    if (alive.expired()) co_return;
    self->ShowMessage("IDFA status updated");
    co_return;
  }
  // The first Get only chose the branch; the clipboard receives the id from this one.
  const std::string again = co_await proxy.Get();
  if (alive.expired()) co_return;
  engine::PlayerLoop::Current().Service<engine::Clipboard>().set_text(again);
  self->ShowMessage("Copied to clipboard");
}

void DebugScreen::ShowMessage(std::string message) {
  if (!infoText) return;
  infoText->set_text(std::move(message));
  infoText->gameObject().SetActive(true);
  HideMessageLater(this, alive_).Forget();
}

}  // namespace ads
