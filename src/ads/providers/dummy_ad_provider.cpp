/*
 * Plays out ad loads, shows and expiries by raising the callbacks of a format. A request stores
 * its id and nothing more; DebugLoad files an ad under an id and raises Loaded, and Show looks
 * that id up to decide what its events carry. Interstitials and rewarded videos share one path
 * each for showing and expiring, with the format selecting the state and the callback set, while
 * the expiry marks are one set for both formats.
 */
#include "ads/providers/dummy_ad_provider.h"

#include "ads/providers/i_ad_unit.h"
#include "engine/async/awaitables.h"

namespace ads {
namespace {

const char* DefaultId(AdFormat format) {
  return format == AdFormat::Interstitial ? DummyAdProvider::kInterstitialAdUnit
                                          : DummyAdProvider::kRewardedVideoAdUnit;
}

const char* DefaultCreative(AdFormat format) {
  return format == AdFormat::Interstitial ? "interstitial_creative" : "rewarded_creative";
}

}  // namespace

engine::Task<> DummyAdProvider::Init(IAdsFacade& adManager) {
  co_await AdProvider::Init(adManager);
  co_await engine::Delay(0.010, engine::DelayType::Unscaled);
  SetInitialized(true);
}

void DummyAdProvider::RequestInterstitial(const std::string& adUnitId, float, const IAdUnitSettings&) {
  interstitial_.lastRequested = adUnitId;
}

void DummyAdProvider::RequestRewardedVideo(const std::string& adUnitId, float, const IAdUnitSettings&) {
  rewarded_.lastRequested = adUnitId;
}

void DummyAdProvider::DebugLoad(AdFormat format, std::optional<AdInfo> adInfo, std::optional<std::string> adUnitId) {
  auto& state = State(format);
  // The id falls back from the argument to the last requested id and then to the default, so an
  // interstitial load before any request goes to "dummy_interstitial".
  const std::string id = adUnitId.value_or(state.lastRequested.value_or(DefaultId(format)));
  AdInfo info = adInfo.value_or(AdInfo{id, std::nullopt, "dummy_network", DefaultCreative(format), 0});
  // A given `adInfo` may name another unit; overwriting its id keeps the map key and the raised
  // event in agreement.
  info.AdUnitId = id;
  state.loaded[id] = info;
  Callbacks(format).Loaded.Raise(info);
}

void DummyAdProvider::DebugFailToLoad(AdFormat format, std::optional<std::string> adUnitId) {
  const std::string id = adUnitId.value_or(State(format).lastRequested.value_or(DefaultId(format)));
  Callbacks(format).FailedToLoad.Raise(ErrorInfo{id, std::nullopt, "FAILED"});
}

void DummyAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) {
  Show(AdFormat::Interstitial, adUnitId, std::move(onClosed));
}

void DummyAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) {
  // Show's callback carries no argument, so the reward flag is fixed here.
  Show(AdFormat::Rewarded, adUnitId, [onClosed = std::move(onClosed)] { onClosed(true); });
}

void DummyAdProvider::Show(AdFormat format, const std::string& adUnitId, std::function<void()> onClosed) {
  auto& state = State(format);
  auto& callbacks = Callbacks(format);
  if (state.failToDisplay) {
    // Cleared before the event, so a handler that shows again from inside FailedToDisplay gets a
    // normal show.
    state.failToDisplay = false;
    callbacks.FailedToDisplay.Raise(ErrorInfo{adUnitId, std::nullopt, "FAILED"});
  } else {
    // An id nothing was loaded for shows an ad that reports nothing.
    const auto it = state.loaded.find(adUnitId);
    // A copy, so a handler that loads the same id again cannot change what Clicked and Hidden
    // report for this show.
    const AdInfo info = it != state.loaded.end() ? it->second : AdInfo::Empty(adUnitId);
    callbacks.Shown.Raise(info);
    if (state.click) callbacks.Clicked.Raise(info);
    callbacks.Hidden.Raise(info);
  }
  // Also reached after a failed display, so a click scripted for that show does not carry over to
  // the next one.
  state.click = false;
  CloseAfter(TestAdDuration, std::move(onClosed)).Forget();
}

// The parameters are taken by value because the coroutine can still be waiting after Show has
// returned.
engine::Task<> DummyAdProvider::CloseAfter(std::chrono::milliseconds duration, std::function<void()> onClosed) {
  // A zero or negative duration skips the delay, so `onClosed` runs without suspending.
  if (duration.count() > 0)
    co_await engine::Delay(std::chrono::duration<double>(duration).count(), engine::DelayType::Unscaled);
  onClosed();
}

void DummyAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& unit) {
  CheckIfExpired(AdFormat::Interstitial, adUnitId, unit);
}

void DummyAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& unit) {
  CheckIfExpired(AdFormat::Rewarded, adUnitId, unit);
}

void DummyAdProvider::CheckIfExpired(AdFormat format, const std::string& adUnitId, IAdUnit& unit) {
  // The order matters: a unit that is not loaded returns before the erase, so its mark waits for a
  // later check. Erasing doubles as the lookup and uses the mark up.
  if (!unit.IsLoaded() || expired_.erase(adUnitId) == 0) return;
  unit.SetIsLoaded(false);
  Callbacks(format).Expired.Raise(adUnitId);
}

}  // namespace ads
