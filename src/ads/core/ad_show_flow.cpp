/*
 * Carries an interstitial or rewarded show from the ranking of candidates to the close of the
 * screen. Show ranks, applies the refusals and calls Start, which opens the first candidate and
 * returns while the ad is still up; Finish later completes the result's task. Prepare does the
 * ranking now and leaves Start to a wrapper. The callbacks share one ShowContext per started show.
 * When a placement's counter stands at zero, a closed interstitial is followed by a second one,
 * which completes the first one's task and adds to its ad list.
 */
#include "ads/core/ad_show_flow.h"

#include <chrono>
#include <exception>
#include <functional>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "ads/core/ad_manager.h"
#include "ads/providers/ad_format_names.h"
#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

// The unit about to show, over the show's own parameters.
void SetAdUnitAnalyticsPayload(AdPayload& payload, const IAdUnit& unit) {
  payload.Set("ad_type", unit.AnalyticsType());
  payload.Set("cpm_floor", unit.CpmFloor());
  payload.Set("adunit_tag", unit.Tag());
  payload.Set("mediation", unit.Mediation());
  payload.Set("ranking_revenue", unit.RankingRevenue());
  payload.Set("ad_slot_id", unit.AdSlotId());
  AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, unit.AdInfo());
}

// The show's count, the chosen unit's funnel and every loaded candidate.
AdPayload CachedPayload(const AdUnitSelector::AdUnitList& candidates, const IAdUnit& unit, int count) {
  Calmorren::Analytics::MapList cached;
  // Entries keep the ranking order, and candidates without a loaded ad are left out, so the list
  // can be shorter than the ranking.
  for (const auto& candidate : candidates) {
    if (!candidate->IsLoaded()) continue;
    const AdInfo& info = candidate->AdInfo();
    AdPayload entry;
    entry.Add("adunit", info.AdUnitId);
    entry.Add("ad_slot_id", candidate->AdSlotId());
    entry.Add("network", info.NetworkName);
    entry.Add("revenue", RevenueValue(info.Revenue));
    entry.Add("ranking_revenue", candidate->RankingRevenue());
    cached.push_back(std::move(entry));
  }
  AdPayload payload;
  payload.Add("count", count);
  payload.Add("funnel_id", unit.FunnelId());
  payload.Add("cached_adunits", std::move(cached));
  return payload;
}

// Starts the show it was made for.
class DelayedShow final : public IDelayedAdWrapper {
 public:
  explicit DelayedShow(std::function<AdShowResult()> show) : show_(std::move(show)) {}
  AdShowResult Show() override { return show_(); }

 private:
  std::function<AdShowResult()> show_;
};

// The reason goes to the log only; the returned result is built without it.
AdShowResult Fail(const AdFormatNames& names, const std::string& reason) {
  Log::Warning(fmt::format("[KVRSDK][Ads] {} failed. Reason: {}", names.show, reason));
  return AdShowResult::Fail();
}

}  // namespace

// Both parts come from one clock reading, so they describe the same instant: 1042 ms after the
// epoch gives second 1 and the padded fraction 042. Flooring to whole seconds keeps %S from
// printing a fraction of its own.
std::string TimestampForCrashMetadata() {
  const auto now = std::chrono::system_clock::now();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", std::chrono::floor<std::chrono::seconds>(now), millis);
}

// State of one Start call, kept alive by the unit's callbacks after Start has returned.
struct AdShowFlow::ShowContext {
  AdFormat format;
  std::string placement;
  AdPayload payload;
  AdInfo adInfo;
  // Taken when Start builds the context, slightly before the screen opens; the close event
  // measures its time from here.
  std::chrono::steady_clock::time_point shownAt = std::chrono::steady_clock::now();
  engine::TaskCompletionSource<bool> completion{};
  // Shared, so an ad added by the second show of a pair also appears in the list behind the first
  // show's result.
  std::shared_ptr<std::vector<AdInfo>> ads = std::make_shared<std::vector<AdInfo>>();
  // Makes Finish run once, even if a unit calls back and then throws.
  bool finished = false;
};

// Only the top candidate counts, because Start shows the first unit and does not fall back to a
// loaded one further down.
bool AdShowFlow::HasCached(AdFormat format) const {
  if (!adManager_.Initialized()) return false;
  const auto units = Selector(format)->Select(nullptr);
  return !units.empty() && units.front()->IsLoaded();
}

// The selector also fills the payload for the show's later events. Before initialization the list
// is empty, which Start reports as its own kind of failure.
AdUnitSelector::AdUnitList AdShowFlow::Select(AdFormat format, const std::string& placement, AdPayload& payload) {
  Log::Info(fmt::format("[KVRSDK][Ads] {}({})", Names(format).show, placement));
  auto units = adManager_.Initialized() ? Selector(format)->Select(&payload) : AdUnitSelector::AdUnitList{};
  // After the selection: a unit found expired now is still a candidate.
  adManager_.CheckIfAdsExpired();
  return units;
}

// Gives -1 when the placement has no entry. The counter is compared with 0 and lowered only above
// 0, so -1 never leads to a pair.
int AdShowFlow::BackToBackFrequency(const std::string& placement) const {
  const auto& placements = adManager_.Config().Placements;
  if (!placements) return -1;
  const auto it = placements->find(placement);
  return it != placements->end() ? it->second.BackToBackFrequency : -1;
}

AdShowResult AdShowFlow::Show(AdFormat format, const std::string& placement, std::shared_ptr<IAdUnit> overrideAdUnit) {
  const AdFormatNames& names = Names(format);
  AdPayload payload;
  auto units = Select(format, placement, payload);
  // This refusal and the next return before Start, so they leave the show count alone and send no
  // call event.
  if (IsShowingAd()) return Fail(names, "Already showing an ad");
  if (format == AdFormat::Interstitial &&
      !adManager_.InterstitialController().ShouldShowForPlacement(placement, units.empty() ? nullptr : units[0].get()))
    return Fail(names, "ShouldShowForPlacement returned false");
  // The list shrinks to one unit, so an override can never open a pair, which needs two
  // candidates.
  if (overrideAdUnit) units = {std::move(overrideAdUnit)};
  return Start(format, placement, std::move(units), std::move(payload));
}

// Returns null when the pacing rules refuse an interstitial or the top candidate has no loaded ad.
// Nothing is counted until the wrapper's Show runs Start.
std::shared_ptr<IDelayedAdWrapper> AdShowFlow::Prepare(AdFormat format, const std::string& placement) {
  AdPayload payload;
  auto units = Select(format, placement, payload);
  const bool allowed = format != AdFormat::Interstitial || adManager_.InterstitialController().ShouldShowForPlacement(
                                                               placement, units.empty() ? nullptr : units[0].get());
  if (!allowed || !HasCached(format)) return nullptr;
  // The wrapper keeps today's ranking and passes a copy on each Show; Start tests again whether
  // the first unit is loaded. It holds the flow by plain pointer, so the flow must outlive it.
  return std::make_shared<DelayedShow>(
      [this, format, placement, units = std::move(units), payload = std::move(payload)] {
        return Start(format, placement, units, payload);
      });
}

AdShowResult AdShowFlow::Start(AdFormat format, const std::string& placement, AdUnitSelector::AdUnitList units,
                               AdPayload payload, const std::shared_ptr<ShowContext>& first) {
  const AdFormatNames& names = Names(format);
  const bool interstitial = format == AdFormat::Interstitial;
  AdStats& stats = adManager_.Stats();
  const std::shared_ptr<IAdUnit> unit = units.empty() ? nullptr : units.front();
  // Counts attempts, including those refused below; the success count rises only once a loaded
  // unit has been found.
  const int count = ++(interstitial ? stats.InterstitialShowCount : stats.RewardedShowCount);
  auto show = std::make_shared<ShowContext>(ShowContext{format, placement, std::move(payload), AdInfo::Empty("")});
  // For the second of a pair: its Finish must resolve the task the caller already holds from the
  // first.
  if (first) {
    show->completion = first->completion;
    show->ads = first->ads;
  }
  show->payload.Set("count", count);
  show->payload.Set("placement", placement);
  if (unit) show->payload.Set("funnel_id", unit->FunnelId());
  LogEvent(*show, names.call);
  // Tested before the unit, since the list is empty at this stage and would otherwise be reported
  // as having no ad.
  if (!adManager_.Initialized()) {
    LogEvent(*show, names.notInitialized);
    return Fail(names, "Not initialized");
  }
  if (!unit || !unit->IsLoaded()) {
    LogEvent(*show, unit && unit->IsLoading() ? names.stillLoading : names.noAdToShow);
    // The failed show asks for a load, so that a later attempt may find an ad.
    interstitial ? adManager_.RequestInterstitial() : adManager_.RequestRewardedVideo();
    return Fail(names, "No ad to show");
  }
  // A copy, so Finish reports the ad chosen here whatever the unit holds by then.
  show->adInfo = unit->AdInfo();
  adManager_.AdWillBeShown().Raise(AdWillBeShownEventArgs{placement});
  (interstitial ? adManager_.InterstitialWillBeShown() : adManager_.RewardedVideoWillBeShown())
      .Raise(AdWillBeShownEventArgs{placement});
  SetAdUnitAnalyticsPayload(show->payload, *unit);
  adManager_.LogEvent(names.cached, CachedPayload(units, *unit, count));
  LogEvent(*show, names.callSuccess);
  IProxy& proxy = adManager_.Proxy();
  // Set before the screen opens, so the metadata already describes this ad if the app crashes
  // while it shows.
  proxy.SetCrashMetadata("ad_type", names.analyticsType);
  proxy.SetCrashMetadata(names.timestampKey, TimestampForCrashMetadata());
  proxy.SetCrashMetadata("network", show->adInfo.NetworkName);
  proxy.SetCrashMetadata("creative_id", show->adInfo.CreativeId);
  ++(interstitial ? stats.InterstitialShowSuccessCount : stats.RewardedShowSuccessCount);
  // State and subscriptions must be in place before unit->Show, which may raise events or call
  // back at once.
  showing_ = show;
  show->ads->push_back(show->adInfo);
  Subscribe(show, *unit);
  bool pair = false;
  if (interstitial) {
    // Only a placement's first show stores the configured frequency; later ones read the running
    // counter. With a frequency of 2, two shows finish and lower it to 1 and then 0, and the third
    // opens a pair if it has two candidates.
    const int counter =
        impressionsBeforeBackToBack_.try_emplace(placement, BackToBackFrequency(placement)).first->second;
    Log::Info(fmt::format("[KVRSDK][Ads] Back to back interstitial counter is {}", counter));
    pair = units.size() >= 2 && counter == 0;
  }
  Log::Info(fmt::format("[KVRSDK][Ads] Show adunit {}", unit->ToString()));
  if (interstitial) adManager_.ConfigManager().InterstitialWillBeShown(unit->AdUnitId(), placement);
  const AdShowResult result{
      .WasShown = true, .Task = show->completion.GetTask(), .Ads = show->ads, .AdInfo = show->adInfo};
  try {
    unit->Show([this, show, pair](bool closedResult) {
      if (pair)
        ShowSecondOfPair(show);
      else
        Finish(show, closedResult);
    });
  } catch (const std::exception& error) {
    // A screen that cannot open still ends the show.
    engine::Log::Exception(error);
    show->payload.Set("error", std::string(error.what()));
    LogEvent(*show, names.failedToDisplay);
    Finish(show, false);
  }
  return result;
}

void AdShowFlow::Subscribe(const std::shared_ptr<ShowContext>& show, IAdUnit& unit) {
  const AdFormatNames& names = Names(show->format);
  std::vector<engine::Subscription> subscriptions;
  subscriptions.push_back(unit.OnShown().Subscribe([this, show, &names](IAdUnit& shown, const AdInfo& info) {
    // The ad info reported at display replaces the values set in Start, so the impression, click
    // and close events carry it.
    AnalyticsHelper::SetAdInfoAnalyticsPayload(show->payload, info);
    LogEvent(*show, names.impression);
    adManager_.Proxy().TrackAdRevenue(info.Revenue, "USD", shown.Mediation(), info.NetworkName, info.AdUnitId,
                                      names.revenueFormat);
    AdStats& stats = adManager_.Stats();
    if (show->format == AdFormat::Interstitial)
      stats.SetInterstitialImpressionLifetimeCount(stats.InterstitialImpressionLifetimeCount() + 1);
    else
      stats.SetRewardedImpressionLifetimeCount(stats.RewardedImpressionLifetimeCount() + 1);
    SendAdEvent(adManager_.Proxy().Analytics(), AnalyticEvents::AdImpression, AdPayload{});
  }));
  subscriptions.push_back(
      unit.OnClicked().Subscribe([this, show, &names](IAdUnit&, const AdInfo&) { LogEvent(*show, names.click); }));
  subscriptions.push_back(unit.OnHidden().Subscribe([this, show, &names](IAdUnit&, const AdInfo&) {
    // In milliseconds with a fraction: 15.25 seconds are sent as 15250.
    show->payload.Set(
        "time", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - show->shownAt).count());
    LogEvent(*show, names.close);
  }));
  // Only logs; the show itself ends through the callback given to unit.Show.
  subscriptions.push_back(unit.OnFailedToDisplay().Subscribe([this, show, &names](IAdUnit&, const ErrorInfo& error) {
    show->payload.Set("error", error.Message);
    LogEvent(*show, names.failedToDisplay);
  }));
  // One list per unit, so a new show replaces the handles of the unit's previous one instead of
  // adding to them.
  unitSubscriptions_[&unit] = std::move(subscriptions);
}

void AdShowFlow::ShowSecondOfPair(const std::shared_ptr<ShowContext>& first) {
  Log::Info("[KVRSDK][Ads] Only first interstitial finished");
  // Read again: a remote change of the frequency takes effect here.
  int& counter = impressionsBeforeBackToBack_[first->placement];
  counter = BackToBackFrequency(first->placement);
  // The extra one offsets the decrement in the Finish that follows. A frequency of 2 becomes 3 and
  // then 2 again; a frequency of 0 becomes 1, which keeps the second show from opening another
  // pair.
  if (counter >= 0) ++counter;
  AdPayload payload;
  auto units = Select(AdFormat::Interstitial, first->placement, payload);
  // Start is called directly because the first show is still the current one and Show would
  // refuse. If the second starts, its Finish reports for both; otherwise the first ends here with
  // its own ad alone.
  if (!Start(AdFormat::Interstitial, first->placement, std::move(units), std::move(payload), first).WasShown)
    Finish(first, true);
}

void AdShowFlow::Finish(const std::shared_ptr<ShowContext>& show, bool result) {
  if (show->finished) return;
  show->finished = true;
  const bool interstitial = show->format == AdFormat::Interstitial;
  Log::Info(
      fmt::format("[KVRSDK][Ads] {} finished with result: {}", Names(show->format).show, result ? "True" : "False"));
  if (interstitial) {
    // Values of 0 and -1 stay put: 0 waits for a show with two candidates, -1 means no pairs.
    if (int& counter = impressionsBeforeBackToBack_[show->placement]; counter > 0) --counter;
  }
  // Whatever a subscriber does, the show ends below.
  try {
    auto& configManager = adManager_.ConfigManager();
    if (interstitial)
      configManager.InterstitialShown(show->placement, show->adInfo.NetworkName);
    else
      configManager.RewardedVideoShown(show->placement, show->adInfo.NetworkName);
    adManager_.Proxy().SetCrashMetadata("successful_creative_id", show->adInfo.CreativeId);
    const AdWasShownEventArgs args{show->placement, *show->ads};
    adManager_.AdWasShown().Raise(args);
    (interstitial ? adManager_.InterstitialWasShown() : adManager_.RewardedVideoWasShown()).Raise(args);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  if (showing_ == show) showing_ = nullptr;
  // Completed last, so code waiting on the task runs after the events and after showing_ is
  // cleared. An interstitial always yields true; a rewarded ad passes on the unit's result.
  show->completion.TrySetResult(interstitial || result);
}

void AdShowFlow::LogEvent(const ShowContext& show, const char* eventName) const {
  // The manager takes the payload by value, so later changes to the context do not alter an event
  // already sent.
  adManager_.LogEvent(eventName, show.payload);
}

}  // namespace ads
