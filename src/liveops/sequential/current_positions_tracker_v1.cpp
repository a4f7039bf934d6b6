/*
 * Hands out the older positions, stored per creative id, one time each so that they can be
 * migrated. The data is loaded at construction and only shrinks: TryRemovePosition takes entries
 * out in memory, and TrySaveCacheData writes the rest back if something was removed.
 */
#include "liveops/sequential/current_positions_tracker_v1.h"

#include <fmt/format.h>

#include "liveops/api/live_ops_log_tag.h"

namespace Calmorren::LiveOps {

SequentialOffersCurrentPositionsTrackerV1::SequentialOffersCurrentPositionsTrackerV1(
    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV1>> cache, Logging::ILoggerFactory& loggerFactory,
    std::shared_ptr<ITime> time)
    : cache_(std::move(cache)),
      logger_(loggerFactory.GetLogger({kSdkTag, "SequentialOffers"})),
      time_(std::move(time)),
      data_(cache_->LoadData()) {}

bool SequentialOffersCurrentPositionsTrackerV1::TryRemovePosition(std::int32_t id, std::uint32_t& position) {
  position = 0;
  if (!data_ || !data_->currentPositionDatas || data_->currentPositionDatas->empty()) return false;
  auto& entries = *data_->currentPositionDatas;
  const auto found = entries.find(id);
  if (found == entries.end()) {
    Write(logger_->Info(), fmt::format("SequentialOffersCurrentPositionsData for creative id {} not found.", id));
    return false;
  }
  // Copied, because erase destroys the entry that found points to.
  const SequentialOffersCurrentPositionDataV1 entry = found->second;
  // Erased before the validity check, so an expired entry goes too: position 4 that ended an hour
  // ago returns false with position 0, and its id is not found next time.
  entries.erase(found);
  cacheChanges_ = true;
  // An entry without an end does not expire, and one ending exactly now is still valid.
  if (entry.validTo && *entry.validTo < time_->GetNowDataTime()) {
    Write(logger_->Info(), fmt::format("SequentialOffersCurrentPositionsData for creative id {} is expired.", id));
    return false;
  }
  Write(logger_->Info(), fmt::format("SequentialOffersCurrentPositionsData for creative id {} is valid.", id));
  position = entry.currentPosition;
  return true;
}

void SequentialOffersCurrentPositionsTrackerV1::TrySaveCacheData() {
  if (!cacheChanges_) return;
  Write(logger_->Info(), "SequentialOffersCurrentPositionsData saved.");
  cacheChanges_ = false;
  cache_->CacheData(data_);
}

}  // namespace Calmorren::LiveOps
