/*
 * Passes ad requests and shows to the MAX SDK and turns the SDK's callbacks into provider events.
 * Init registers the handlers and sets the SDK's options before starting it, then waits for the
 * initialised callback or the deadline. A request sets its parameters and loads; the outcome
 * arrives later through the handlers made in SubscribeFullscreen. A show stores its close
 * callback, which a hidden or display-failed callback takes out and runs, for a rewarded video
 * with the flag set by the reward callback. The banner has its own cached state, which decides
 * whether it is created again or just shown.
 */
#include "ads/max/max_ad_provider.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/ads_facade.h"
#include "ads/providers/i_ad_unit.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;
using platform::mediation::MaxAdInfo;
using platform::mediation::MaxSdk;

constexpr float kBannerFloorTolerance = 0.0001f;

const char* Bool(bool value) { return value ? "True" : "False"; }

// An empty text becomes the word "null", so the ad info handed to subscribers has no empty id,
// network or creative.
std::string OrNull(const std::string& text) { return text.empty() ? "null" : text; }

// The SDK may report an event without ad details; the result then carries the unit id alone.
AdInfo ConvertAdInfo(const std::string& adUnitId, const std::optional<MaxAdInfo>& ad) {
  if (!ad) return AdInfo::Empty(OrNull(adUnitId));
  return AdInfo{OrNull(adUnitId), std::nullopt, OrNull(ad->NetworkName), OrNull(ad->CreativeIdentifier), ad->Revenue};
}

// The SDK's name for the code, or the bare number when it has none. Used for the log only; events
// carry the number.
std::string CodeName(int code) {
  const auto name = platform::mediation::MaxErrorCodeName(code);
  return name ? std::string(*name) : std::to_string(code);
}

const char* Word(AdFormat format) { return format == AdFormat::Interstitial ? "interstitial" : "rewarded video"; }

// Runs a callback handler; what it throws goes to the exception log, never
// back into the SDK.
void Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  } catch (...) {
    // Reached by thrown values that do not derive from std::exception; without it they would pass
    // through into the SDK.
    engine::Log::Exception(std::current_exception());
  }
}

template <class Arg>
void RaiseIfHeard(SafeEvent<const Arg&>& event, const Arg& arg) {
  if (!event.Empty()) event.Raise(arg);
}

// Every "max" unit of the interstitial and then the rewarded slots, in
// order.
template <class Visit>
void ForEachMaxUnit(const AdsConfig& config, Visit visit) {
  // Pointers to the two slot groups, so the configuration is not copied. A missing group, slot
  // list, unit list or unit is skipped.
  for (const auto* slots : {&config.InterstitialAdSlots, &config.RewardedAdSlots}) {
    if (!*slots || !(*slots)->AdSlots) continue;
    for (const auto& [name, slot] : *(*slots)->AdSlots) {
      if (!slot.AdUnits) continue;
      for (const auto& entry : *slot.AdUnits)
        if (entry.AdUnit && entry.AdUnit->Mediation == MAXAdProvider::kName) visit(*entry.AdUnit);
    }
  }
}

// Comma-separated without spaces: "a" and "b" give "a,b", and no ids give an empty text.
std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

}  // namespace

MAXAdProvider::MAXAdProvider(std::shared_ptr<MaxSdk> sdk, double initTimeout)
    : sdk_(std::move(sdk)), initTimeout_(initTimeout) {}

// The condition Init waits on captures this, so the wait must not outlive the provider.
MAXAdProvider::~MAXAdProvider() { cancel_.Cancel(); }

engine::Task<> MAXAdProvider::Init(IAdsFacade& adManager) {
  co_await AdProvider::Init(adManager);
  Log::Info("[KVRSDK][Ads][MAX] Init");
  // Subscribed before InitializeSdk, so a callback that comes during that call is not missed. The
  // subscription outlasts the wait below, which is how a late callback still marks the provider
  // initialised.
  subscriptions_.push_back(sdk_->OnSdkInitializedEvent.Subscribe([this] { SetInitialized(true); }));
  DisableSequentialLoadingForAdUnits();
  SubscribeCallbacks();
  // The facade is also the game's ad manager, which holds the debug switch.
  const auto* manager = dynamic_cast<const IAdManager*>(&adManager);
  // The pointer cast gives null instead of throwing when the facade is no IAdManager; debug logs
  // then count as off.
  const bool debugLogs = manager != nullptr && manager->DebugLogsEnabled();
  sdk_->SetUserId(Proxy()->GameServerExternalId());
  if (debugLogs) sdk_->SetVerboseLogging(true);
  sdk_->SetMuted(true);
  sdk_->InitializeSdk(AdUnitsToInit());
  // Bounded: a callback that never comes must not keep every ad away. A
  // provider that goes meanwhile ends the wait as cancelled.
  const auto& time = engine::PlayerLoop::Current().time();
  // Unscaled time, so a slowed or paused game clock does not stretch the wait. Begun at 3.0 with a
  // timeout of 10, it ends at 13.0 at the latest.
  const double deadline = time.unscaled_time() + initTimeout_;
  co_await engine::WaitUntil([this, &time, deadline] { return Initialized() || time.unscaled_time() >= deadline; },
                             cancel_.Token());
  // A timeout is no error: the task completes normally. ShowBanner and HideBanner do nothing until
  // the flag is set.
  if (!Initialized())
    Log::Warning(
        fmt::format("[KVRSDK][Ads][MAX] SDK not initialized after {} seconds; going on, ads come once it reports ready",
                    initTimeout_));
}

// No value and an empty list differ: the first means selective init is off, the second that it is
// on but no unit has an Android id and there is no banner id.
std::optional<std::vector<std::string>> MAXAdProvider::AdUnitsToInit() const {
  if (!AdsConfig().MAXSettings.SelectiveInit) {
    Log::Info("[KVRSDK][Ads][MAX] Selective init disabled");
    return std::nullopt;
  }
  std::vector<std::string> ids;
  ForEachMaxUnit(AdsConfig(), [&](const AdUnitData& unit) {
    if (unit.AndroidAdUnitId && !unit.AndroidAdUnitId->empty()) ids.push_back(*unit.AndroidAdUnitId);
  });
  if (const auto banner = BannerID(); banner && !banner->empty()) ids.push_back(*banner);
  Log::Info("[KVRSDK][Ads][MAX] Selective init adunits: [" + Joined(ids) + "]");
  return ids;
}

// Only units whose custom data sets "sequential_loading_enabled" to false are listed; a unit
// without the setting counts as enabled.
void MAXAdProvider::DisableSequentialLoadingForAdUnits() {
  std::vector<std::string> ids;
  ForEachMaxUnit(AdsConfig(), [&](const AdUnitData& unit) {
    if (unit.AndroidAdUnitId && !unit.GetCustomData<bool>("sequential_loading_enabled", true))
      ids.push_back(*unit.AndroidAdUnitId);
  });
  const std::string joined = Joined(ids);
  // With no such unit the SDK parameter is not touched, rather than set to an empty text.
  if (!ids.empty()) sdk_->SetExtraParameter("disable_b2b_ad_unit_ids", joined);
  Log::Info("[KVRSDK][Ads][MAX] Disabled sequential loading for adunits: [" + joined + "]");
}

void MAXAdProvider::SubscribeCallbacks() {
  SubscribeFullscreen(AdFormat::Interstitial, sdk_->Interstitial);
  SubscribeFullscreen(AdFormat::Rewarded, sdk_->Rewarded);
  // The reward only sets a flag here. The game learns of it when the ad closes and
  // RunCloseCallback passes the flag on.
  subscriptions_.push_back(sdk_->Rewarded.OnAdReceivedRewardEvent.Subscribe(
      [this](const std::string&, const platform::mediation::MaxReward&) { rewardedVideoResult_ = true; }));
  subscriptions_.push_back(
      sdk_->Banner.OnAdLoadedEvent.Subscribe([this](const std::string& id, const std::optional<MaxAdInfo>& ad) {
        Guarded([&] { RaiseIfHeard(BannerAdLoaded(), ConvertAdInfo(id, ad)); });
      }));
  subscriptions_.push_back(
      sdk_->Banner.OnAdClickedEvent.Subscribe([this](const std::string& id, const std::optional<MaxAdInfo>& ad) {
        Guarded([&] { RaiseIfHeard(BannerAdClicked(), ConvertAdInfo(id, ad)); });
      }));
}

void MAXAdProvider::SubscribeFullscreen(AdFormat format, platform::mediation::MaxFullscreenCallbacks& callbacks) {
  // The handlers below keep references into this provider's events, so the subscriptions must not
  // outlive it.
  auto& events = Callbacks(format);
  // Raises `event` with the converted ad.
  const auto forward = [](SafeEvent<const AdInfo&>& event) {
    // The capture refers to the event itself, not to the parameter of forward, so it stays valid
    // after forward has returned.
    return [&event](const std::string& id, const std::optional<MaxAdInfo>& ad) {
      Guarded([&] { RaiseIfHeard(event, ConvertAdInfo(id, ad)); });
    };
  };
  subscriptions_.push_back(
      callbacks.OnAdLoadedEvent.Subscribe([format, &events](const std::string& id, const std::optional<MaxAdInfo>& ad) {
        Log::Info(fmt::format("[KVRSDK][Ads][MAX] Loaded {} \"{}\"", Word(format), id));
        Guarded([&] { RaiseIfHeard(events.Loaded, ConvertAdInfo(id, ad)); });
      }));
  subscriptions_.push_back(callbacks.OnAdLoadFailedEvent.Subscribe(
      [this, format](const std::string& id, const platform::mediation::MaxErrorInfo& error) {
        OnLoadFailed(format, id, error.Code);
      }));
  subscriptions_.push_back(callbacks.OnAdDisplayFailedEvent.Subscribe(
      [this, format](const std::string& id, const platform::mediation::MaxErrorInfo& error) {
        OnDisplayFailed(format, id, error.Code);
      }));
  // Shown and clicked need nothing but the conversion, so they use forward. Hidden has its own
  // method because it must also finish the show.
  subscriptions_.push_back(callbacks.OnAdRevenuePaidEvent.Subscribe(forward(events.Shown)));
  subscriptions_.push_back(callbacks.OnAdClickedEvent.Subscribe(forward(events.Clicked)));
  subscriptions_.push_back(callbacks.OnAdHiddenEvent.Subscribe(
      [this, format](const std::string& id, const std::optional<MaxAdInfo>& ad) { OnHidden(format, id, ad); }));
}

// The log gets the readable code name, while subscribers get the number: code 204 arrives as
// "code: 204".
void MAXAdProvider::OnLoadFailed(AdFormat format, const std::string& adUnitId, int code) {
  Log::Info(fmt::format("[KVRSDK][Ads][MAX] Failed to load {} \"{}\". Error code {}", Word(format), adUnitId,
                        CodeName(code)));
  Guarded([&] {
    RaiseIfHeard(Callbacks(format).FailedToLoad, ErrorInfo{adUnitId, std::nullopt, fmt::format("code: {}", code)});
  });
}

void MAXAdProvider::OnDisplayFailed(AdFormat format, const std::string& adUnitId, int code) {
  Log::Info(fmt::format("[KVRSDK][Ads][MAX] Failed to display {} \"{}\". Error code {}", Word(format), adUnitId,
                        CodeName(code)));
  // Subscribers hear of the failure before the close callback runs. A failed display has to finish
  // the show too, as the caller waits for its callback.
  Guarded([&] {
    RaiseIfHeard(Callbacks(format).FailedToDisplay, ErrorInfo{adUnitId, std::nullopt, fmt::format("code: {}", code)});
    RunCloseCallback(format);
  });
}

void MAXAdProvider::OnHidden(AdFormat format, const std::string& adUnitId, const std::optional<MaxAdInfo>& ad) {
  Guarded([&] {
    RaiseIfHeard(Callbacks(format).Hidden, ConvertAdInfo(adUnitId, ad));
    RunCloseCallback(format);
  });
}

// Cleared before it runs: a later hidden or display failure finds none.
void MAXAdProvider::RunCloseCallback(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    // Moving the callback out first also lets it start the next show: the callback stored by that
    // show is not wiped afterwards.
    if (const auto callback = std::exchange(interstitialCallback_, nullptr)) callback();
  } else if (const auto callback = std::exchange(rewardedVideoCallback_, nullptr)) {
    // The flag is passed by value, so a new show started inside the callback can reset it without
    // changing the result already handed over.
    callback(rewardedVideoResult_);
  }
}

void MAXAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) {
  // Automatic retries are on by default for interstitials but off for rewarded videos.
  const bool retry = settings.Get<bool>("retry_enabled", true);
  Log::Info(fmt::format("[KVRSDK][Ads][MAX] Request interstitial \"{}\" cpm: {} autoretry: {}", adUnitId, cpmFloor,
                        Bool(retry)));
  // A negative floor means none and sends no parameter; a floor of 0 is still sent.
  if (cpmFloor >= 0) sdk_->SetInterstitialExtraParameter(adUnitId, kMaxCpmFloorKey, fmt::format("{}", cpmFloor));
  // The SDK's key is the negation of the setting: "retry_enabled" true is sent as "false". Both
  // parameters are set before the load they are meant for.
  sdk_->SetInterstitialExtraParameter(adUnitId, kMaxDisableAutoRetriesKey, retry ? "false" : "true");
  sdk_->LoadInterstitial(adUnitId);
}

void MAXAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) {
  const bool retry = settings.Get<bool>("retry_enabled", false);
  Log::Info(fmt::format("[KVRSDK][Ads][MAX] Request rewarded video \"{}\" cpm: {} autoretry: {}", adUnitId, cpmFloor,
                        Bool(retry)));
  if (cpmFloor >= 0) sdk_->SetRewardedAdExtraParameter(adUnitId, kMaxCpmFloorKey, fmt::format("{}", cpmFloor));
  sdk_->SetRewardedAdExtraParameter(adUnitId, kMaxDisableAutoRetriesKey, retry ? "false" : "true");
  sdk_->LoadRewardedAd(adUnitId);
}

void MAXAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) {
  Log::Info("[KVRSDK][Ads][MAX] Show interstitial \"" + adUnitId + "\"");
  // Stored before the SDK call, so a display failure reported during that call finds it. Another
  // show before this one closes would replace it, and this onClosed would not run.
  interstitialCallback_ = [onClosed = std::move(onClosed)] {
    if (onClosed) onClosed();
  };
  sdk_->ShowInterstitial(adUnitId, std::nullopt, std::nullopt);
}

void MAXAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) {
  Log::Info("[KVRSDK][Ads][MAX] Show rewarded video \"" + adUnitId + "\"");
  // Cleared for each show, so a reward earned in an earlier video does not count for this one.
  rewardedVideoResult_ = false;
  rewardedVideoCallback_ = [onClosed = std::move(onClosed)](bool rewarded) {
    if (onClosed) onClosed(rewarded);
  };
  sdk_->ShowRewardedAd(adUnitId, std::nullopt, std::nullopt);
}

void MAXAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) {
  CheckIfExpired(AdFormat::Interstitial, adUnitId, unit, sdk_->IsInterstitialReady(adUnitId));
}

void MAXAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) {
  CheckIfExpired(AdFormat::Rewarded, adUnitId, unit, sdk_->IsRewardedAdReady(adUnitId));
}

// A unit has expired when it is marked loaded but the SDK no longer has its ad ready. The mark is
// cleared before the event, so handlers see the unit as not loaded and a repeated check raises
// nothing until it loads again.
void MAXAdProvider::CheckIfExpired(AdFormat format, const std::string& adUnitId, IAdUnit& unit, bool ready) {
  if (!unit.IsLoaded() || ready) return;
  unit.SetIsLoaded(false);
  RaiseIfHeard(Callbacks(format).Expired, adUnitId);
}

std::optional<std::string> MAXAdProvider::BannerID() const { return AdsConfig().MAXSettings.AndroidBannerId; }

void MAXAdProvider::ShowBanner(BannerPosition position, float cpmFloor) {
  const auto bannerId = BannerID();
  if (!Initialized() || !bannerId || bannerId->empty()) return;
  // The id is read from the configuration on each call, so a changed banner id also leads here.
  const bool recreate = !bannerCreated_ || bannerCreatedForPosition_ != position || currentBannerAdUnit_ != bannerId ||
                        std::fabs(bannerCachedCpmFloor_ - cpmFloor) > kBannerFloorTolerance;
  if (recreate) {
    // Must come before the next line, which overwrites the id of the banner to destroy.
    if (bannerCreated_ && currentBannerAdUnit_) sdk_->DestroyBanner(*currentBannerAdUnit_);
    currentBannerAdUnit_ = bannerId;
    bannerCachedCpmFloor_ = cpmFloor;
    if (cpmFloor >= 0)
      sdk_->SetBannerExtraParameter(*currentBannerAdUnit_, kMaxCpmFloorKey, fmt::format("{}", cpmFloor));
    // The floor is set before creation. Any position other than Top puts the banner at the bottom.
    sdk_->CreateBanner(*currentBannerAdUnit_,
                       position == BannerPosition::Top ? MaxSdk::kTopCenter : MaxSdk::kBottomCenter);
    bannerCreatedForPosition_ = position;
    bannerCreated_ = true;
  }
  // Also the whole work after HideBanner when nothing changed, since hiding leaves the banner
  // created.
  sdk_->ShowBanner(*currentBannerAdUnit_);
}

void MAXAdProvider::HideBanner() {
  // Uses the id the banner was created with, not the configured one, which may have changed since.
  if (Initialized() && currentBannerAdUnit_ && !currentBannerAdUnit_->empty()) sdk_->HideBanner(*currentBannerAdUnit_);
}

BannerType MAXAdProvider::GetBannerType() const {
  return sdk_->IsTablet() ? BannerType::BigBanner : BannerType::Banner;
}

void MAXAdProvider::ShowMediationDebugger() { sdk_->ShowMediationDebugger(); }

}  // namespace ads
