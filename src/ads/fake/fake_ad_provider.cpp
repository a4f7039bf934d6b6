/*
 * Serves one interstitial and one rewarded ad by raising the ad events itself. Init builds a unit
 * per format, which later steps find through Unit. A request reaches Load only while AutoLoad is
 * on, whereas LoadInterstitial and LoadRewardedVideo bypass that switch. A show opens the screen
 * and raises Shown; closing the screen raises Hidden, runs the caller's callback and requests the
 * next ad. Expiry is a flag per format, consumed by CheckIfAdsExpired, which requests the unit
 * again through RequestLater.
 */
#include "ads/fake/fake_ad_provider.h"

#include <utility>

#include "ads/fake/built_in_template.h"
#include "ads/fake/fake_ad_screen.h"
#include "ads/providers/ad_slot_layout.h"
#include "ads/providers/ad_unit.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/ads_facade.h"
#include "engine/async/awaitables.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/game_object.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

bool IsInterstitial(AdFormat format) { return format == AdFormat::Interstitial; }

const char* UnitId(AdFormat format) {
  return IsInterstitial(format) ? FakeAdProvider::kFakeInterstitialAdUnit : FakeAdProvider::kFakeRewardedAdUnit;
}

// A free coroutine with its arguments by value, so its frame depends on neither the provider nor
// the lambda that started it. `provider` may be used only after `alive` has been checked.
engine::Task<> RequestLater(FakeAdProvider* provider, std::weak_ptr<int> alive, AdFormat format,
                            engine::CancellationToken token) {
  co_await engine::Delay(FakeAdProvider::kReloadAfterExpirySeconds, token);
  if (alive.expired()) co_return;
  const auto unit = provider->Unit(format);
  if (!unit) co_return;
  // Goes through the request methods rather than Load, so AutoLoad is read after the delay:
  // switched off during that second, it leaves the unit unloaded.
  if (IsInterstitial(format))
    provider->RequestInterstitial(UnitId(format), 0, unit->Settings());
  else
    provider->RequestRewardedVideo(UnitId(format), 0, unit->Settings());
}

}  // namespace

AdInfo FakeAdProvider::FakeAdInfo(AdFormat format) {
  return {UnitId(format), std::nullopt, kName,
          IsInterstitial(format) ? kFakeInterstitialCreative : kFakeRewardedCreative, 0};
}

// Dereferences AdManager(), so Init calls this only after the base Init has completed.
std::shared_ptr<IAdUnit> FakeAdProvider::MakeUnit(AdFormat format) {
  auto settings = std::make_shared<AdUnitSettings>([id = std::string(UnitId(format))] { return id; });
  std::shared_ptr<IAdUnit> unit;
  if (IsInterstitial(format))
    unit = std::make_shared<InterstitialAdUnit>(*this, *AdManager(), "default", std::move(settings));
  else
    unit = std::make_shared<RewardedVideoAdUnit>(*this, *AdManager(), "default", std::move(settings));
  auto requestSlotId = std::make_shared<AdStats::RequestSlotId>();
  requestSlotId->Generate();
  unit->SetRequestSlotId(std::move(requestSlotId));
  return unit;
}

// The order matters: Load returns silently while Unit is null, so the units must exist before the
// first load, and the provider reports itself initialized last.
engine::Task<> FakeAdProvider::Init(IAdsFacade& adManager) {
  co_await AdProvider::Init(adManager);
  Interstitials = {MakeUnit(AdFormat::Interstitial)};
  RewardedVideos = {MakeUnit(AdFormat::Rewarded)};
  InterstitialAdSlot = std::make_shared<ProxyAdSlotLayout>(Interstitials);
  RewardedVideoAdSlot = std::make_shared<ProxyAdSlotLayout>(RewardedVideos);
  // Loaded through the units' own path, so each holds the fake ad.
  if (AutoLoad()) {
    LoadInterstitial();
    LoadRewardedVideo();
  }
  // The show methods receive an ad unit id but no placement, so the name is remembered from this
  // event. Until the first one arrives the screen shows kNoPlacement.
  interstitialWillBeShown_ = showEvents_.InterstitialWillBeShown().Subscribe(
      [this](const AdWillBeShownEventArgs& args) { currentInterstitialPlacement_ = args.Placement; });
  rewardedVideoWillBeShown_ = showEvents_.RewardedVideoWillBeShown().Subscribe(
      [this](const AdWillBeShownEventArgs& args) { currentRewardedPlacement_ = args.Placement; });
  SetInitialized(true);
}

std::shared_ptr<IAdUnit> FakeAdProvider::Unit(AdFormat format) const {
  const auto& units = IsInterstitial(format) ? Interstitials : RewardedVideos;
  return units.empty() ? nullptr : units.front();
}

bool FakeAdProvider::IsAllowed() const { return Proxy() != nullptr && Proxy()->DebugMode(); }

// With nothing stored the default of 0 applies, so fake ads stay off until switched on; AutoLoad,
// by contrast, defaults to on.
bool FakeAdProvider::IsEnabled() const { return engine::PlayerPrefs::GetInt(kEnabledPrefsKey, kEnabledByDefault) == 1; }

void FakeAdProvider::SetIsEnabled(bool enabled) { engine::PlayerPrefs::SetInt(kEnabledPrefsKey, enabled ? 1 : 0); }

bool FakeAdProvider::AutoLoad() const { return engine::PlayerPrefs::GetInt(kAutoLoadPrefsKey, 1) == 1; }

// Requests made while the switch was off were dropped, not queued, so switching it on loads both
// formats here. A unit that is already loaded just logs.
void FakeAdProvider::SetAutoLoad(bool autoLoad) {
  engine::PlayerPrefs::SetInt(kAutoLoadPrefsKey, autoLoad ? 1 : 0);
  if (!autoLoad) return;
  LoadInterstitial();
  LoadRewardedVideo();
}

void FakeAdProvider::RequestInterstitial(const std::string&, float, const IAdUnitSettings&) {
  Request(AdFormat::Interstitial);
}

void FakeAdProvider::RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) {
  Request(AdFormat::Rewarded);
}

void FakeAdProvider::Request(AdFormat format) {
  // Off: the request waits for a tester's load.
  if (AutoLoad()) Load(format);
}

void FakeAdProvider::LoadInterstitial() { Load(AdFormat::Interstitial); }

void FakeAdProvider::LoadRewardedVideo() { Load(AdFormat::Rewarded); }

// Raises Loaded without setting the unit's state itself. The IsLoaded check keeps a repeated load
// from announcing the same ad twice.
void FakeAdProvider::Load(AdFormat format) {
  const auto unit = Unit(format);
  if (!unit) return;
  if (unit->IsLoaded()) {
    Log::Info(IsInterstitial(format) ? "[KVRSDK][Ads][Fake] Interstitial adunit is already loaded"
                                     : "[KVRSDK][Ads][Fake] Rewarded video adunit is already loaded");
    return;
  }
  Callbacks(format).Loaded.Raise(FakeAdInfo(format));
}

// Null covers both a missing template and one that holds no FakeAdScreen. The caller must then
// still run its close callback, since only FailedToDisplay is raised here.
FakeAdScreen* FakeAdProvider::OpenScreen(AdFormat format) {
  if (auto* screen = InstantiateBuiltIn<FakeAdScreen>(kScreenTemplate)) return screen;
  const std::string reason = std::string("The template \"") + kScreenTemplate + "\" failed to load";
  Log::Error("[KVRSDK][Ads][Fake] Failed to show fake ad screen. " + reason + ".");
  // No screen, no impression: the show ends with this.
  Callbacks(format).FailedToDisplay.Raise(ErrorInfo{UnitId(format), std::nullopt, reason});
  return nullptr;
}

void FakeAdProvider::ShowInterstitial(const std::string&, std::function<void()> onClosed) {
  const AdInfo ad = FakeAdInfo(AdFormat::Interstitial);
  FakeAdScreen* screen = OpenScreen(AdFormat::Interstitial);
  if (screen == nullptr) {
    if (onClosed) onClosed();
    Request(AdFormat::Interstitial);
    return;
  }
  Callbacks(AdFormat::Interstitial).Shown.Raise(ad);
  // Kept in a member and swapped for null before it is called, so it runs at most once and may
  // itself begin another show without its new callback being wiped afterwards.
  interstitialCallback_ = std::move(onClosed);
  screen->SetupForInterstitial(
      Placement(AdFormat::Interstitial), [this, ad] { Callbacks(AdFormat::Interstitial).Clicked.Raise(ad); },
      [this, ad] {
        Callbacks(AdFormat::Interstitial).Hidden.Raise(ad);
        if (const auto closed = std::exchange(interstitialCallback_, nullptr)) closed();
        // Comes after Hidden and the callback, because Load ignores a unit that still counts as
        // loaded.
        Request(AdFormat::Interstitial);
      });
}

// Follows the same steps as ShowInterstitial, but passes on whether the reward was earned; a
// screen that fails to open reports false.
void FakeAdProvider::ShowRewardedVideo(const std::string&, std::function<void(bool)> onClosed) {
  const AdInfo ad = FakeAdInfo(AdFormat::Rewarded);
  FakeAdScreen* screen = OpenScreen(AdFormat::Rewarded);
  if (screen == nullptr) {
    if (onClosed) onClosed(false);
    Request(AdFormat::Rewarded);
    return;
  }
  Callbacks(AdFormat::Rewarded).Shown.Raise(ad);
  rewardedCallback_ = std::move(onClosed);
  screen->SetupForRewardedVideo(
      Placement(AdFormat::Rewarded), [this, ad] { Callbacks(AdFormat::Rewarded).Clicked.Raise(ad); },
      [this, ad](bool rewarded) {
        Callbacks(AdFormat::Rewarded).Hidden.Raise(ad);
        if (const auto closed = std::exchange(rewardedCallback_, nullptr)) closed(rewarded);
        Request(AdFormat::Rewarded);
      });
}

void FakeAdProvider::CheckIfAdsExpired() {
  ExpireIfAsked(AdFormat::Interstitial, isInterstitialExpired_);
  ExpireIfAsked(AdFormat::Rewarded, isRewardedVideoExpired_);
}

// `asked` refers to the member flag, which survives an early return. For example, a flag set while
// the unit is unloaded stays true through each check, expires the unit at the first check after it
// loads, and leads to a new request one second later.
void FakeAdProvider::ExpireIfAsked(AdFormat format, bool& asked) {
  const auto unit = Unit(format);
  if (!asked || !unit || !unit->IsLoaded()) return;
  // Cleared before Expired is raised, so listeners see the unit as not loaded and the later
  // request is not turned away by Load.
  unit->SetIsLoaded(false);
  Log::Info(std::string(IsInterstitial(format) ? "[KVRSDK][Ads][Fake] Interstitial adunit \""
                                               : "[KVRSDK][Ads][Fake] Rewarded Video adunit \"") +
            unit->AdUnitId() + "\" has expired");
  Callbacks(format).Expired.Raise(unit->AdUnitId());
  // One mark expires one ad; left set, it would expire the reloaded unit at the next check as
  // well.
  asked = false;
  AdManager()->CoroutineHelper().StartCoroutine(
      [this, alive = std::weak_ptr<int>(lifetime_), format](engine::CancellationToken token) {
        return RequestLater(this, alive, format, std::move(token));
      });
}

}  // namespace ads
