/*
 * Plays a mediation SDK from a scenario: the game's commands are recorded as text, and their
 * answers are raised as events on the player loop. Interstitials and rewarded ads share one path,
 * in which Load fills a unit's ready ad, StartShow takes it and Present ticks it frame by frame
 * until CloseAd ends it. A banner runs its own chain of loads, begun by CreateBanner and paused
 * while it is hidden. Both paths carry a serial number, so work queued for an earlier show or
 * banner can tell that it is out of date. Full-screen loads fail until initialization has been
 * answered.
 */
#include "platform/mediation/desktop_max_sdk.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/async/awaitables.h"
#include "engine/async/periodic_delay.h"
#include "engine/render/render_system.h"
#include "engine/runtime/log.h"

namespace platform::mediation {
namespace {

// A short side of at least this many pixels is a tablet's.
constexpr float kTabletShortSide = 1200;

std::string Optional(const std::optional<std::string>& value) { return value.value_or("null"); }

std::string Call(const std::string& name, std::initializer_list<std::string> args) {
  std::string text = name + "(";
  // The comma is left out while the text still ends in the opening bracket, so "a" and "b" give
  // "SetExtraParameter(a, b)" and an empty list gives "ShowMediationDebugger()".
  for (const auto& arg : args) text += (text.back() == '(' ? "" : ", ") + arg;
  return text + ")";
}

std::optional<double> FloorOf(const std::map<std::string, std::string>& extraParameters) {
  const auto it = extraParameters.find(MaxSdk::kCpmFloorKey);
  if (it == extraParameters.end()) return std::nullopt;
  double floor = 0;
  const auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), floor);
  // The whole value must be a number: "2.5" is read, while "2.5x" stops short of the end and is
  // refused. A refused floor counts as no floor, so the unit can still fill.
  if (ec != std::errc() || end != it->second.data() + it->second.size()) {
    engine::Log::Warning("[MaxStandIn] Ignoring the unreadable floor \"" + it->second + "\"");
    return std::nullopt;
  }
  return floor;
}

}  // namespace

DesktopMaxSdk::DesktopMaxSdk(engine::PlayerLoop& loop, MaxScenario scenario, bool autoClose)
    : loop_(loop), scenario_(std::move(scenario)), autoClose_(autoClose) {}

// Queued actions and a running Present hold a bare pointer to this object, and the shared token is
// what keeps them from resuming on it once it is gone.
DesktopMaxSdk::~DesktopMaxSdk() { cancel_.Cancel(); }

// Unscaled, so slowing or stopping the game's scaled clock holds up neither a countdown nor an
// expiry.
double DesktopMaxSdk::Now() const { return loop_.time().unscaled_time(); }

void DesktopMaxSdk::After(double seconds, std::function<void()> action) {
  RunAfter(seconds, std::move(action), cancel_.Token()).Forget();
}

// The arguments are taken by value because After returns while this coroutine is still waiting;
// references to them would dangle.
engine::Task<> DesktopMaxSdk::RunAfter(double seconds, std::function<void()> action, engine::CancellationToken token) {
  // This wait comes even for zero seconds, so After(0) answers on a later frame and not inside the
  // caller's own call.
  co_await engine::NextFrame(token);
  if (seconds > 0) co_await engine::Delay(seconds, engine::DelayType::Unscaled, token);
  action();
}

void DesktopMaxSdk::InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) {
  std::string ids = "null";
  if (adUnitIds) {
    ids = "[";
    for (const auto& id : *adUnitIds) ids += (ids.size() > 1 ? "," : "") + id;
    ids += "]";
  }
  Record(Call("InitializeSdk", {ids}));
  // Without a latency the scenario leaves initialization unanswered, and full-screen loads then
  // fail with Unspecified.
  if (!scenario_.InitLatency) return;
  After(*scenario_.InitLatency, [this] {
    // Set before the event, so a listener that asks Initialized() already sees true.
    initialized_ = true;
    OnSdkInitializedEvent.Raise();
  });
}

void DesktopMaxSdk::SetUserId(const std::string& userId) { Record(Call("SetUserId", {userId})); }

void DesktopMaxSdk::SetVerboseLogging(bool enabled) { Record(Call("SetVerboseLogging", {enabled ? "true" : "false"})); }

void DesktopMaxSdk::SetMuted(bool muted) { Record(Call("SetMuted", {muted ? "true" : "false"})); }

void DesktopMaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
  Record(Call("SetExtraParameter", {key, value}));
}

void DesktopMaxSdk::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  const std::string& value) {
  Record(Call("SetInterstitialExtraParameter", {adUnitId, key, value}));
  // The unit's entry is created on first mention, so parameters may be set before its first load.
  UnitsOf(Format::Interstitial)[adUnitId].extraParameters[key] = value;
}

void DesktopMaxSdk::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
  Record(Call("SetRewardedAdExtraParameter", {adUnitId, key, value}));
  UnitsOf(Format::Rewarded)[adUnitId].extraParameters[key] = value;
}

void DesktopMaxSdk::LoadInterstitial(const std::string& adUnitId) {
  Record(Call("LoadInterstitial", {adUnitId}));
  Load(Format::Interstitial, adUnitId);
}

void DesktopMaxSdk::LoadRewardedAd(const std::string& adUnitId) {
  Record(Call("LoadRewardedAd", {adUnitId}));
  Load(Format::Rewarded, adUnitId);
}

bool DesktopMaxSdk::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(Format::Interstitial, adUnitId);
}

bool DesktopMaxSdk::IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(Format::Rewarded, adUnitId); }

void DesktopMaxSdk::ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                     const std::optional<std::string>& customData) {
  Record(Call("ShowInterstitial", {adUnitId, Optional(placement), Optional(customData)}));
  StartShow(Format::Interstitial, adUnitId);
}

void DesktopMaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                   const std::optional<std::string>& customData) {
  Record(Call("ShowRewardedAd", {adUnitId, Optional(placement), Optional(customData)}));
  StartShow(Format::Rewarded, adUnitId);
}

MaxFullscreenCallbacks& DesktopMaxSdk::CallbacksOf(Format format) {
  return format == Format::Interstitial ? Interstitial : static_cast<MaxFullscreenCallbacks&>(Rewarded);
}

// Looks the unit up without creating it. An expired ad stays stored but no longer counts: loaded
// at 100 with an expiry of 60, it is ready up to, but not at, 160.
bool DesktopMaxSdk::IsReady(Format format, const std::string& adUnitId) const {
  const auto& units = units_[static_cast<int>(format)];
  const auto it = units.find(adUnitId);
  return it != units.end() && it->second.ready && Now() < it->second.readyUntil;
}

std::optional<MaxAdInfo> DesktopMaxSdk::Fill(const std::string& adUnitId,
                                             const std::map<std::string, std::string>& extraParameters) const {
  const MaxAdOutcome& outcome = scenario_.OutcomeOf(adUnitId);
  const auto floor = FloorOf(extraParameters);
  // Revenue is per impression and the floor per thousand: revenue 0.004 is a price of 4, which
  // fills at a floor of 3 and is refused at 5. Load calls this when it answers, so a floor set
  // during the latency still counts.
  if (!outcome.Fill || (floor && outcome.Revenue * 1000 < *floor)) return std::nullopt;
  return MaxAdInfo{outcome.CreativeId, outcome.NetworkName, outcome.Revenue};
}

void DesktopMaxSdk::Load(Format format, const std::string& adUnitId) {
  UnitState& unit = UnitsOf(format)[adUnitId];
  // A unit already loading answers once.
  if (unit.loading) return;
  unit.loading = true;
  After(scenario_.LoadLatency, [this, format, adUnitId] {
    UnitState& answered = UnitsOf(format)[adUnitId];
    // Cleared before the events below, so a listener that retries from the failure callback starts
    // a new load instead of being turned away.
    answered.loading = false;
    auto& callbacks = CallbacksOf(format);
    const auto ad = initialized_ ? Fill(adUnitId, answered.extraParameters) : std::nullopt;
    if (!ad) {
      // A failed load also drops an ad that an earlier load had left ready.
      answered.ready.reset();
      const auto code = initialized_ ? MaxErrorCode::NoFill : MaxErrorCode::Unspecified;
      callbacks.OnAdLoadFailedEvent.Raise(adUnitId, MaxErrorInfo{static_cast<int>(code)});
      return;
    }
    // Stored before the event, so a listener may show the ad straight from the loaded callback.
    answered.ready = ad;
    answered.readyUntil = Now() + scenario_.ExpirySeconds;
    callbacks.OnAdLoadedEvent.Raise(adUnitId, ad);
  });
}

void DesktopMaxSdk::FailDisplay(Format format, const std::string& adUnitId, MaxErrorCode code) {
  After(0, [this, format, adUnitId, code] {
    CallbacksOf(format).OnAdDisplayFailedEvent.Raise(adUnitId, MaxErrorInfo{static_cast<int>(code)});
  });
}

void DesktopMaxSdk::StartShow(Format format, const std::string& adUnitId) {
  // An ad on screen is reported first, whether or not the requested unit is ready; that unit keeps
  // its ad.
  if (show_) return FailDisplay(format, adUnitId, MaxErrorCode::FullscreenAdAlreadyShowing);
  if (!IsReady(format, adUnitId)) return FailDisplay(format, adUnitId, MaxErrorCode::FullscreenAdNotReady);
  UnitState& unit = UnitsOf(format)[adUnitId];
  // Copied out before the reset. Showing uses the ad up, so the unit needs another load before its
  // next show.
  const MaxAdInfo ad = *unit.ready;
  unit.ready.reset();
  show_ = Show{format, ShowingAd{adUnitId, format == Format::Rewarded, ad, scenario_.ShowSeconds, false}, Now()};
  showChanged_.Raise();
  // The new serial retires the loop of an earlier show that has not yet noticed its end.
  Present(this, ++showSerial_, scenario_.OutcomeOf(adUnitId).Click, cancel_.Token()).Forget();
}

engine::Task<> DesktopMaxSdk::Present(DesktopMaxSdk* sdk, int serial, bool click, engine::CancellationToken token) {
  // One wait for every frame of the show: a NextFrame a frame allocates.
  engine::PeriodicDelay nextFrame(engine::PeriodicDelay::Frames{1}, token);
  // The first wait puts the revenue event on a later frame than the call that started the show.
  co_await nextFrame.Next();
  if (sdk->showSerial_ != serial || !sdk->show_) co_return;
  // Copied because the events run listeners' code, and these values must not depend on show_ still
  // being set.
  const std::string adUnitId = sdk->show_->ad.AdUnitId;
  const MaxAdInfo ad = sdk->show_->ad.Ad;
  auto& callbacks = sdk->CallbacksOf(sdk->show_->format);
  callbacks.OnAdRevenuePaidEvent.Raise(adUnitId, ad);
  if (click) callbacks.OnAdClickedEvent.Raise(adUnitId, ad);
  // The serial matters when a listener starts another ad as this one closes: show_ is set again,
  // but only the new loop may tick it.
  while (sdk->showSerial_ == serial && sdk->show_) {
    sdk->Tick();
    // Tick raises an event whose listeners may close the ad, hence the second look at show_.
    if (sdk->autoClose_ && sdk->show_ && sdk->show_->ad.Remaining <= 0) sdk->CloseAd();
    co_await nextFrame.Next();
  }
}

// Needs an ad on screen, which Present checks before calling.
void DesktopMaxSdk::Tick() {
  const double elapsed = Now() - show_->startedAt;
  ShowingAd& ad = show_->ad;
  ad.Remaining = std::max(0.0, scenario_.ShowSeconds - elapsed);
  // With a rewarded close at 5 seconds of a 30-second show, the button is offered at 5 while 25
  // remain; an interstitial waits all 30. The minimum keeps a late close time from holding the ad
  // past its end.
  const double closeAfter =
      ad.Rewarded ? std::min(scenario_.RewardedCloseAfter, scenario_.ShowSeconds) : scenario_.ShowSeconds;
  ad.Closable = elapsed >= closeAfter;
  showChanged_.Raise();
}

bool DesktopMaxSdk::CloseAd() {
  if (!show_ || !show_->ad.Closable) return false;
  // The show is copied and cleared before the events, so a listener that starts the next ad from
  // the hidden callback finds the screen free.
  const Show closed = *show_;
  show_.reset();
  showChanged_.Raise();
  // Remaining is the value of the last Tick, which stops at exactly zero; closing with 0.1 seconds
  // left earns nothing.
  if (closed.ad.Rewarded && closed.ad.Remaining <= 0)
    Rewarded.OnAdReceivedRewardEvent.Raise(closed.ad.AdUnitId, MaxReward{"reward", 1});
  CallbacksOf(closed.format).OnAdHiddenEvent.Raise(closed.ad.AdUnitId, closed.ad.Ad);
  return true;
}

void DesktopMaxSdk::ClickAd() {
  if (show_) CallbacksOf(show_->format).OnAdClickedEvent.Raise(show_->ad.AdUnitId, show_->ad.Ad);
}

void DesktopMaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value) {
  Record(Call("SetBannerExtraParameter", {adUnitId, key, value}));
  // Kept apart from the banner's state, so these survive DestroyBanner and apply again when the
  // same unit is created anew.
  bannerExtraParameters_[adUnitId][key] = value;
}

void DesktopMaxSdk::CreateBanner(const std::string& adUnitId, int position) {
  Record(Call("CreateBanner", {adUnitId, std::to_string(position)}));
  banner_ = BannerState{adUnitId, position, false, std::nullopt, 0};
  // A wait left by the former banner is forgotten, or ShowBanner would start a second chain of
  // loads beside the new one.
  bannerLoadWaiting_ = false;
  bannerChanged_.Raise();
  LoadBanner(++bannerSerial_);
}

// Loads the banner now and again every refresh period while it is shown; a
// load that comes due while it is hidden waits for it to show.
void DesktopMaxSdk::LoadBanner(int serial) {
  After(scenario_.LoadLatency, [this, serial] {
    if (serial != bannerSerial_ || !banner_) return;
    if (!banner_->Visible) {
      // The chain stops here with nothing queued; ShowBanner takes it up again.
      bannerLoadWaiting_ = true;
      return;
    }
    // A copy, since a listener may destroy the banner during the events below.
    const std::string adUnitId = banner_->AdUnitId;
    // A load that does not fill leaves the former ad in place, and the chain goes on.
    if (const auto ad = Fill(adUnitId, bannerExtraParameters_[adUnitId])) {
      banner_->Ad = ad;
      ++banner_->Loads;
      bannerChanged_.Raise();
      Banner.OnAdLoadedEvent.Raise(adUnitId, ad);
    } else {
      Banner.OnAdLoadFailedEvent.Raise(adUnitId, MaxErrorInfo{static_cast<int>(MaxErrorCode::NoFill)});
    }
    // The period starts once a load is answered and the latency follows it: a period of 10 and a
    // latency of 1 put loads at least 11 seconds apart.
    After(scenario_.BannerRefreshSeconds, [this, serial] {
      if (serial == bannerSerial_) LoadBanner(serial);
    });
  });
}

void DesktopMaxSdk::ShowBanner(const std::string& adUnitId) {
  Record(Call("ShowBanner", {adUnitId}));
  // A call for a unit other than the current banner's is recorded and otherwise ignored.
  if (!banner_ || banner_->AdUnitId != adUnitId) return;
  banner_->Visible = true;
  bannerChanged_.Raise();
  // Taking the flag as it is read resumes the chain once; showing a visible banner again adds no
  // second chain.
  if (std::exchange(bannerLoadWaiting_, false)) LoadBanner(bannerSerial_);
}

void DesktopMaxSdk::HideBanner(const std::string& adUnitId) {
  Record(Call("HideBanner", {adUnitId}));
  if (!banner_ || banner_->AdUnitId != adUnitId) return;
  banner_->Visible = false;
  bannerChanged_.Raise();
}

void DesktopMaxSdk::DestroyBanner(const std::string& adUnitId) {
  Record(Call("DestroyBanner", {adUnitId}));
  if (!banner_ || banner_->AdUnitId != adUnitId) return;
  banner_.reset();
  // Loads still queued for this banner now find another serial and drop out.
  ++bannerSerial_;
  bannerChanged_.Raise();
}

void DesktopMaxSdk::ClickBanner() {
  if (banner_ && banner_->Visible && banner_->Ad) Banner.OnAdClickedEvent.Raise(banner_->AdUnitId, banner_->Ad);
}

void DesktopMaxSdk::ShowMediationDebugger() {
  Record(Call("ShowMediationDebugger", {}));
  engine::Log::Info("[MaxStandIn] The mediation debugger has no desktop page");
}

bool DesktopMaxSdk::IsTablet() const {
  if (scenario_.Tablet) return *scenario_.Tablet;
  const auto size = loop_.Service<engine::RenderSystem>().screen_size();
  // The shorter side decides, so turning the screen changes nothing: 1920 x 1080 is no tablet,
  // 2560 x 1600 is one.
  return std::min(size.x, size.y) >= kTabletShortSide;
}

}  // namespace platform::mediation
