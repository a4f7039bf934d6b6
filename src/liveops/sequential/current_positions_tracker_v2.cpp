/*
 * Keeps one position per creative instance, with the time until which it is retained, in two maps
 * that hold the same keys. The constructor brings loaded data into that shape, and later additions
 * and removals touch both maps. Changes are made in memory; an increment is written at once, while
 * migrated and dropped entries set a flag that TrySaveCacheData acts on.
 */
#include "liveops/sequential/current_positions_tracker_v2.h"

#include <fmt/format.h>

#include "liveops/api/live_ops_log_tag.h"

namespace Calmorren::LiveOps {

SequentialOffersCurrentPositionsTrackerV2::SequentialOffersCurrentPositionsTrackerV2(
    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV2>> cache, Logging::ILoggerFactory& loggerFactory,
    std::shared_ptr<ITime> time)
    : cache_(std::move(cache)),
      logger_(loggerFactory.GetLogger({kSdkTag, "SequentialOffers"})),
      time_(std::move(time)),
      data_(cache_->LoadData().value_or(SequentialOffersCurrentPositionsDataV2{})) {
  // Both maps exist from here on, even after a failed load, so the other methods use them without
  // a check.
  if (!data_.currentPositions) data_.currentPositions.emplace();
  if (!data_.validTo) data_.validTo.emplace();
  // Entries of an older file, or of a save before their instance was seen
  // again, get a full retention from now.
  const DateTime fresh = time_->GetNowDataTime() + kRetention;
  // try_emplace leaves a loaded end as it is; only positions without one get the fresh end.
  for (const auto& [instanceId, position] : Positions()) Validity().try_emplace(instanceId, fresh);
  std::erase_if(Validity(), [this](const auto& entry) { return !Positions().contains(entry.first); });
}

std::uint32_t SequentialOffersCurrentPositionsTrackerV2::GetOrCreatePosition(const std::string& instanceId) {
  if (const auto found = Positions().find(instanceId); found != Positions().end()) return found->second;
  Write(logger_->Info(), "Add current position for creative instance id " + instanceId);
  // Does not set cacheChanges_: a new zero is not worth a write of its own, since an unsaved one
  // is created as zero again.
  Positions()[instanceId] = 0;
  Validity().try_emplace(instanceId, time_->GetNowDataTime() + kRetention);
  return 0;
}

// A position V2 already has wins over the migrated one and stays unchanged.
bool SequentialOffersCurrentPositionsTrackerV2::TryAddPosition(const std::string& instanceId, std::uint32_t position) {
  if (Positions().contains(instanceId)) return false;
  Positions()[instanceId] = position;
  Validity().try_emplace(instanceId, time_->GetNowDataTime() + kRetention);
  Write(logger_->Info(), fmt::format("Migrate current position {} for creative instance id {} from expiration cache.",
                                     position, instanceId));
  cacheChanges_ = true;
  return true;
}

// An unknown instance is ignored, not created. For a position of 2 the log shows 2, then 3 is
// stored and saved, along with other changes still pending.
void SequentialOffersCurrentPositionsTrackerV2::IncrementPosition(const std::string& instanceId) {
  const auto found = Positions().find(instanceId);
  if (found == Positions().end()) return;
  Write(logger_->Info(),
        fmt::format("Increment current position for creative instance id {} - position {}", instanceId, found->second));
  found->second += 1;
  SaveCacheData();
}

void SequentialOffersCurrentPositionsTrackerV2::TrySaveCacheData() {
  if (cacheChanges_) SaveCacheData();
}

void SequentialOffersCurrentPositionsTrackerV2::KeepUntil(const std::string& instanceId, DateTime validTo) {
  if (!Positions().contains(instanceId)) return;
  // The retention from now is the minimum: an end that is missing or near is raised to it, a later
  // one is kept. The result replaces the stored end, so it can also move closer.
  const DateTime retained = std::max(validTo, time_->GetNowDataTime() + kRetention);
  // Kept in memory only: it reaches the file with the next save.
  Validity()[instanceId] = retained;
}

void SequentialOffersCurrentPositionsTrackerV2::DropExpired(const std::set<std::string>& sent) {
  const DateTime now = time_->GetNowDataTime();
  for (auto entry = Validity().begin(); entry != Validity().end();) {
    // An entry ending exactly now stays, and so does an expired one whose instance the server
    // still sends.
    if (entry->second >= now || sent.contains(entry->first)) {
      ++entry;
      continue;
    }
    Write(logger_->Info(), "Drop current position of expired creative instance id " + entry->first);
    // The position goes first, because the key is read from the validity entry that the next line
    // destroys.
    Positions().erase(entry->first);
    entry = Validity().erase(entry);
    cacheChanges_ = true;
  }
}

void SequentialOffersCurrentPositionsTrackerV2::SaveCacheData() {
  Write(logger_->Info(), "SequentialOffersCurrentPositionsData saved.");
  cacheChanges_ = false;
  cache_->CacheData(data_);
}

}  // namespace Calmorren::LiveOps
