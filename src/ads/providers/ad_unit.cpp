/*
 * Takes one ad unit from request through load and show to hiding, turning the provider's callbacks
 * into the unit's own events and analytics. Request fixes the id, floor and funnel id of a load
 * and hands it to the provider; the answer returns through the subscriptions made in the
 * constructor. isLoading_ gates new requests and failures, isLoaded_ marks an ad ready to show,
 * and adInfo_ holds its details. A callback that changes this state does so before it raises the
 * unit's event.
 */
#include "ads/providers/ad_unit.h"

#include <chrono>

#include <fmt/format.h>

#include "ads/providers/ad_format_names.h"
#include "ads/providers/ads_facade.h"
#include "engine/async/awaitables.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Members initialise in declaration order, and this list leans on it: settings_ comes before
// adUnitId_, which reads it, and adUnitId_ before adInfo_. The settings pointer must not be null.
AdUnit::AdUnit(AdFormat format, AdProvider& provider, IAdsFacade& adManager, std::string tag,
               std::shared_ptr<IAdUnitSettings> settings)
    : format_(format),
      provider_(&provider),
      adManager_(adManager),
      tag_(std::move(tag)),
      settings_(std::move(settings)),
      mediation_(provider.Name()),
      adUnitId_(settings_->AdUnitId()),
      adInfo_(ads::AdInfo::Empty(adUnitId_)) {
  Subscribe(provider.Callbacks(format));
}

// Callbacks may concern other units, so each handler compares ids first. It compares with
// adUnitId_ as it is when the callback arrives, so once Request has picked up a changed id,
// answers for the old one are ignored.
void AdUnit::Subscribe(AdProviderCallbacks& callbacks) {
  const auto mine = [this](const std::string& id) { return id == adUnitId_; };
  providerSubscriptions_.push_back(callbacks.Loaded.Subscribe([this, mine](const ads::AdInfo& info) {
    if (mine(info.AdUnitId)) OnProviderLoaded(info);
  }));
  providerSubscriptions_.push_back(callbacks.FailedToLoad.Subscribe([this, mine](const ErrorInfo& error) {
    if (mine(error.AdUnit)) OnProviderFailedToLoad(error);
  }));
  providerSubscriptions_.push_back(callbacks.Expired.Subscribe([this, mine](const std::string& id) {
    if (mine(id)) OnProviderExpired();
  }));
  providerSubscriptions_.push_back(callbacks.Shown.Subscribe([this, mine](const ads::AdInfo& info) {
    if (mine(info.AdUnitId)) onShown_.Raise(*this, info);
  }));
  providerSubscriptions_.push_back(callbacks.Clicked.Subscribe([this, mine](const ads::AdInfo& info) {
    if (mine(info.AdUnitId)) onClicked_.Raise(*this, info);
  }));
  providerSubscriptions_.push_back(callbacks.Hidden.Subscribe([this, mine](const ads::AdInfo& info) {
    if (!mine(info.AdUnitId)) return;
    // Listeners find AdInfo() already empty; the ad that was shown is described by the info
    // argument alone.
    ResetAdInfo();
    onHidden_.Raise(*this, info);
  }));
  providerSubscriptions_.push_back(callbacks.FailedToDisplay.Subscribe([this, mine](const ErrorInfo& error) {
    if (!mine(error.AdUnit)) return;
    Log::Info(fmt::format("[KVRSDK][Ads] Failed to display {} {}", Names(format_).word, ToString()));
    ResetAdInfo();
    onFailedToDisplay_.Raise(*this, error);
  }));
}

void AdUnit::SetCpmFloorProvider(std::shared_ptr<ads::CpmFloorProvider> provider) {
  cpmFloorProvider_ = std::move(provider);
  if (cpmFloorProvider_) cpmFloorProvider_->SetAdUnit(this);
}

void AdUnit::Request(int retryCount) {
  const auto& names = Names(format_);
  Log::Info(fmt::format("[KVRSDK][Ads] Request {} {}", names.word, ToString()));
  if (!IsConfigured() || isLoading_ || isLoaded_) {
    Log::Info(fmt::format("[KVRSDK][Ads] Request {} skipped: configured={} loading={} loaded={}", names.word,
                          Flag(IsConfigured()), Flag(isLoading_), Flag(isLoaded_)));
    return;
  }
  adManager_.SetPublisherSignals();
  auto& stats = adManager_.Stats();
  // The conditional picks one of two counters by reference, so the increment lands in the shared
  // statistics: after 4 interstitial requests the counter becomes 5 and this load reports count 5.
  requestCount_ = ++(format_ == AdFormat::Interstitial ? stats.InterstitialRequestCount : stats.RewardedRequestCount);
  funnelId_ = stats.NextFunnelId();
  adUnitId_ = settings_->AdUnitId();
  cpmFloor_ = cpmFloorProvider_ ? cpmFloorProvider_->CpmFloor() : -1;
  AdPayload payload;
  payload.Add("count", requestCount_);
  payload.Add("retry_count", retryCount);
  payload.Add("cpm_floor", cpmFloor_);
  LogEvent(names.requestEvent, std::move(payload));
  requestStartedTime_ = adManager_.Proxy().UtcNow();
  // Leaves isLoading_ false: the request event has gone out, but no time limit starts and no load
  // result is raised.
  if (!provider_->Initialized() || adUnitId_.empty()) return;
  // Set before the provider is called, in case it answers within the call: a failure would be
  // dropped while the flag is false, and a success would have its cleared flag set again.
  isLoading_ = true;
  LimitLoadTime();
  if (format_ == AdFormat::Interstitial)
    provider_->RequestInterstitial(adUnitId_, cpmFloor_, *settings_);
  else
    provider_->RequestRewardedVideo(adUnitId_, cpmFloor_, *settings_);
}

// Numbers the load so that its timer can recognise it. If load 3 succeeds and load 4 starts within
// the limit, timer 3 wakes, finds the counter at 4 and leaves load 4 alone.
void AdUnit::LimitLoadTime() {
  const int load = ++*loadNumber_;
  adManager_.CoroutineHelper().StartCoroutine([this, load](engine::CancellationToken token) {
    return FailLoadAfterTimeLimit(this, loadNumber_, load, std::move(token));
  });
}

// Static and given a weak pointer because the unit may be destroyed during the wait. lock() then
// gives null, so the test must check that before it reads anything through unit.
engine::Task<> AdUnit::FailLoadAfterTimeLimit(AdUnit* unit, std::weak_ptr<int> loadNumber, int load,
                                              engine::CancellationToken token) {
  co_await engine::Delay(kLoadTimeLimitSeconds, engine::DelayType::Unscaled, token);
  const auto current = loadNumber.lock();
  if (!current || *current != load || !unit->isLoading_) co_return;
  unit->OnProviderFailedToLoad(ErrorInfo{unit->adUnitId_, std::nullopt, "Load timed out"});
}

void AdUnit::OnProviderLoaded(const ads::AdInfo& adInfo) {
  adInfo_ = adInfo;
  isLoading_ = false;
  isLoaded_ = true;
  Log::Info(fmt::format("[KVRSDK][Ads] Loaded {} {}", Names(format_).word, ToString()));
  AdPayload payload;
  payload.Add("count", requestCount_);
  payload.Add("time", MillisecondsSinceRequest());
  payload.Add("adunit_tag", tag_);
  payload.Add("cpm_floor", cpmFloor_);
  AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, adInfo);
  LogEvent(Names(format_).successEvent, std::move(payload));
  onLoaded_.Raise(*this, adInfo);
}

void AdUnit::OnProviderFailedToLoad(const ErrorInfo& error) {
  // A load that timed out was failed already.
  if (!isLoading_) return;
  const auto& names = Names(format_);
  // Cleared before onFailedToLoad_ is raised, so that a listener can call Request again from its
  // handler.
  isLoading_ = false;
  isLoaded_ = false;
  ResetAdInfo();
  Log::Info(fmt::format("[KVRSDK][Ads] Failed to load {} {}", names.word, ToString()));
  AdPayload payload;
  payload.Add("count", requestCount_);
  payload.Add("time", MillisecondsSinceRequest());
  payload.Add("cpm_floor", cpmFloor_);
  payload.Add("error", error.Message);
  if (names.failureHasAuctionId && error.AuctionId && !error.AuctionId->empty())
    payload.Add("auction_id", *error.AuctionId);
  LogEvent(names.failedEvent, std::move(payload));
  onFailedToLoad_.Raise(*this, error);
}

void AdUnit::OnProviderExpired() {
  Log::Info(fmt::format("[KVRSDK][Ads] Expired {} {}", Names(format_).word, ToString()));
  AdPayload payload;
  // The network name has to be read before ResetAdInfo wipes it.
  payload.Add("network", adInfo_.NetworkName);
  LogEvent(Names(format_).expiredEvent, std::move(payload));
  ResetAdInfo();
  onExpired_.Raise(*this);
}

void AdUnit::CheckIfExpired() {
  if (format_ == AdFormat::Interstitial)
    provider_->CheckIfInterstitialExpired(adUnitId_, *this);
  else
    provider_->CheckIfRewardedVideoExpired(adUnitId_, *this);
}

void AdUnit::Show(std::function<void(bool)> onClosed) {
  // Cleared as the show starts, so the unit no longer counts as ready and Request may load the
  // next ad.
  isLoaded_ = false;
  if (format_ == AdFormat::Interstitial) {
    // Ended, also after a display failure.
    provider_->ShowInterstitial(adUnitId_, [onClosed = std::move(onClosed)] { onClosed(true); });
  } else {
    provider_->ShowRewardedVideo(adUnitId_, std::move(onClosed));
  }
}

// Does nothing but clear, so the destructor can run it again after an explicit call.
void AdUnit::Destroy() {
  for (auto* event : {&onLoaded_, &onShown_, &onClicked_, &onHidden_}) event->Clear();
  onFailedToLoad_.Clear();
  onFailedToDisplay_.Clear();
  onExpired_.Clear();
  providerSubscriptions_.clear();
}

double AdUnit::RankingRevenue() const {
  return adInfo_.Revenue * settings_->RevenueMultiplier() * NetworkRankingMultiplier();
}

std::string AdUnit::RankingRevenueDescription() const {
  return fmt::format("{} * {}", adInfo_.Revenue, settings_->RevenueMultiplier());
}

std::string AdUnit::AnalyticsType() const { return Names(format_).analyticsType; }

std::string AdUnit::ToString() const {
  return fmt::format("({},\"{}\",{})", mediation_, adUnitId_, Names(format_).textSuffix);
}

double AdUnit::MillisecondsSinceRequest() const {
  return std::chrono::duration<double, std::milli>(adManager_.Proxy().UtcNow() - requestStartedTime_).count();
}

// Stamps the identity fields at sending time, so Request must update adUnitId_ and funnelId_
// before it logs.
void AdUnit::LogEvent(const std::string& eventName, AdPayload payload) const {
  payload.Set("adunit", adUnitId_);
  payload.Set("adunit_tag", tag_);
  payload.Set("mediation", mediation_);
  payload.Set("ad_slot_id", adSlotId_);
  payload.Set("funnel_id", funnelId_);
  payload.Set("request_slot_id", requestSlotId_ ? requestSlotId_->Get() : std::string());
  adManager_.Analytics().LogEvent(eventName, std::move(payload));
}

// Gives the neutral 1 when the ranking configuration, its interstitial table or the network's
// entry is absent. With a factor of 2, an ad of revenue 0.02 and multiplier 1.5 ranks at 0.06.
double InterstitialAdUnit::NetworkRankingMultiplier() const {
  const auto& ranking = AdManager().Config().NetworkRankingMultiplier;
  if (!ranking || !ranking->InterstitialRankings) return 1;
  const auto it = ranking->InterstitialRankings->find(AdInfo().NetworkName);
  return it != ranking->InterstitialRankings->end() ? it->second : 1;
}

std::string InterstitialAdUnit::RankingRevenueDescription() const {
  return fmt::format("{} * {} * {} ({})", AdInfo().Revenue, Settings().RevenueMultiplier(), NetworkRankingMultiplier(),
                     AdInfo().NetworkName);
}

}  // namespace ads
