/*
 * Keeps one ad slot filled by asking its units in waterfall order, one at a time. Load requests
 * the next eligible unit and returns; the unit's events carry the work on, a failure moving to the
 * next unit and a success ending the pass. When a pass runs out of units, a delayed retry starts a
 * new one. index_ is the place in the current pass, with -1 meaning that the next Load starts
 * afresh.
 */
#include "ads/providers/ad_slot_loader.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/config/retry_request_timeout.h"
#include "ads/providers/ads_facade.h"
#include "engine/async/awaitables.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

}  // namespace

AdSlotLoader::AdSlotLoader(IAdsFacade& adManager, std::string name, std::string type,
                           std::shared_ptr<IAdSlotLayout> adSlotLayout)
    : adManager_(adManager), name_(std::move(name)), type_(std::move(type)), adSlotLayout_(std::move(adSlotLayout)) {
  ReloadAdUnits();
  requestSlotId_->Generate();
}

void AdSlotLoader::ReloadAdUnits() {
  // adUnits_ still holds the old units while the layout builds new ones. A new unit therefore
  // can't get an old one's address and be taken for already subscribed below.
  adSlotLayout_->Reload();
  adUnits_ = adSlotLayout_->AdUnits();
  // Units the layout dropped are heard no more.
  std::erase_if(unitSubscriptions_, [&](const auto& entry) {
    return std::ranges::none_of(adUnits_, [&](const auto& unit) { return unit.get() == entry.first; });
  });
  for (const auto& unit : adUnits_) {
    // Counts are kept by ad unit id and try_emplace leaves an existing one alone, so a rebuilt
    // unit with the same id keeps its failures.
    if (unit->IsConfigured()) failCounts_.try_emplace(unit->AdUnitId(), 0);
    unit->SetRequestSlotId(requestSlotId_);
    unit->SetAdSlotId(name_);
    // Reloads happen at each new pass; a unit that stayed must not be subscribed twice, or one
    // failure would advance the waterfall twice.
    auto [entry, isNew] = unitSubscriptions_.try_emplace(unit.get());
    if (!isNew) continue;
    auto& subscriptions = entry->second;
    subscriptions.push_back(
        unit->OnLoaded().Subscribe([this](IAdUnit& loaded, const AdInfo& info) { OnAdUnitLoaded(loaded, info); }));
    subscriptions.push_back(
        unit->OnFailedToLoad().Subscribe([this](IAdUnit& failed, const ErrorInfo&) { OnAdUnitFailedToLoad(failed); }));
    subscriptions.push_back(unit->OnExpired().Subscribe([this](IAdUnit&) { Load(); }));
    subscriptions.push_back(unit->OnFailedToDisplay().Subscribe([this](IAdUnit&, const ErrorInfo&) { Load(); }));
    subscriptions.push_back(unit->OnHidden().Subscribe([this](IAdUnit&, const AdInfo&) { Load(); }));
  }
}

bool AdSlotLoader::IsLoading() const {
  return std::ranges::any_of(adUnits_, [](const auto& unit) { return unit->IsLoading(); });
}

bool AdSlotLoader::IsLoaded() const {
  return std::ranges::any_of(adUnits_, [](const auto& unit) { return unit->IsLoaded(); });
}

int AdSlotLoader::FailCount(const IAdUnit& unit) const {
  const auto it = failCounts_.find(unit.AdUnitId());
  return it != failCounts_.end() ? it->second : 0;
}

bool AdSlotLoader::HitRequestLimit(const IAdUnit& unit) const {
  const int limit = unit.Settings().RequestCountLimit();
  // A limit of -1 means none. With a limit of 3 the unit is asked at 0, 1 and 2 failures and
  // skipped at 3; a limit of 0 skips it from the start.
  return limit != -1 && FailCount(unit) >= limit;
}

void AdSlotLoader::Load() {
  // Events from several units end up here, so a slot that is already loading or filled ignores
  // them.
  if (IsLoading() || IsLoaded()) return;
  // Reloads only between passes, since index_ points into the list during one.
  if (index_ == -1) ReloadAdUnits();
  const auto configured = [](const auto& unit) { return unit->IsConfigured(); };
  if (std::ranges::none_of(adUnits_, configured)) {
    Log::Info(fmt::format("[KVRSDK][Ads] Ad slot \"{}\" has no adunits configured", name_));
    return;
  }
  // Unconfigured units count as used up. No retry is scheduled, so the slot rests until Load is
  // called again with counts reset or limits changed.
  if (std::ranges::all_of(adUnits_,
                          [&](const auto& unit) { return !unit->IsConfigured() || HitRequestLimit(*unit); })) {
    Log::Info(fmt::format("[KVRSDK][Ads] Ad slot \"{}\" load skipped due to all adunits hit request limit", name_));
    index_ = -1;
    return;
  }
  if (requestThrottler_ && requestThrottler_->ShouldThrottle()) {
    Log::Info(fmt::format("[KVRSDK][Ads] Ad slot \"{}\" skipped due to memory pressure", name_));
    AdPayload payload;
    payload.Add("ad_slot_id", name_);
    payload.Add("request_slot_id", requestSlotId_->Get());
    SendAdEvent(adManager_.Proxy().Analytics(), AnalyticEvents::AdRequestThrottled, std::move(payload));
    // index_ is unchanged, so the next Load goes on from the same place.
    return;
  }
  // With units A at its limit and B without one, index_ goes from -1 to 0, skips A, and stops at 1
  // with B requested. If B fails, Load moves index_ to 2, the end of the list, and a retry is
  // scheduled.
  while (++index_ < static_cast<int>(adUnits_.size())) {
    // The unit may go while it is asked: keep it.
    const std::shared_ptr<IAdUnit> unit = adUnits_[static_cast<std::size_t>(index_)];
    if (!unit->IsConfigured()) {
      // It would ignore the request and leave the slot resting here.
      Log::Info(fmt::format("[KVRSDK][Ads] Ad slot \"{}\" adunit {} not configured", name_, unit->ToString()));
      continue;
    }
    const bool underLimit = !HitRequestLimit(*unit);
    Log::Info(fmt::format("[KVRSDK][Ads] Ad slot \"{}\" adunit {} request limit ({} < {}) -> {}", name_,
                          unit->ToString(), FailCount(*unit), unit->Settings().RequestCountLimit(),
                          underLimit ? "True" : "False"));
    if (underLimit) {
      unit->Request(retryCount_);
      return;
    }
  }
  index_ = -1;
  RetryRequest();
}

// Clears the counts but starts no load.
void AdSlotLoader::ResetRequestLimit() {
  Log::Info(fmt::format("[KVRSDK][Ads] Reseting request limits for ad slot \"{}\"", name_));
  for (auto& [id, count] : failCounts_) count = 0;
}

void AdSlotLoader::OnAdUnitLoaded(IAdUnit& unit, const AdInfo& adInfo) {
  // A new id starts after a load, so failed requests and retries leading up to that load share
  // one.
  requestSlotId_->Generate();
  index_ = -1;
  retryCount_ = 0;
  failCounts_[unit.AdUnitId()] = 0;
  if (auto* floor = unit.CpmFloorProvider()) floor->OnLoaded();
  // Raised last, so that subscribers find the pass, retry and failure state already reset.
  onLoaded_.Raise(adInfo);
}

void AdSlotLoader::OnAdUnitFailedToLoad(IAdUnit& unit) {
  if (auto* floor = unit.CpmFloorProvider()) floor->OnFailedToLoad();
  // Counted before Load, whose limit check reads it.
  ++failCounts_[unit.AdUnitId()];
  Load();
}

void AdSlotLoader::RetryRequest() {
  // At most one retry waits at a time, and retryCount_ grows once for each.
  if (retryRequestPending_) return;
  retryRequestPending_ = true;
  ++retryCount_;
  const float delay = GetRetryRequestTimeout(adManager_.Config(), retryCount_, name_);
  Log::Info(fmt::format("[KVRSDK][Ads] Ad slot (\"{}\",{}) retry request in {} seconds", name_, type_, delay));
  // The flag is copied into the coroutine, which may wake after the loader is gone.
  adManager_.CoroutineHelper().StartCoroutine([this, alive = alive_, delay](engine::CancellationToken token) {
    return RetryAfter(this, alive, delay, std::move(token));
  });
}

engine::Task<> AdSlotLoader::RetryAfter(AdSlotLoader* loader, std::shared_ptr<bool> alive, float seconds,
                                        engine::CancellationToken token) {
  co_await engine::Delay(seconds, engine::DelayType::Unscaled, token);
  // Checked before the first use of loader, which is a plain pointer and keeps nothing alive.
  if (!*alive) co_return;
  // Cleared before Load, because a pass that finds no unit to ask calls RetryRequest right away
  // and would be turned down.
  loader->retryRequestPending_ = false;
  loader->Load();
}

}  // namespace ads
