#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "foundation/logger_factory.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/sequential/current_positions_data.h"

namespace Calmorren::LiveOps {

// The sequential-offer position of each creative instance, kept in the V2
// file.
class ISequentialOffersCurrentPositionsTrackerV2 {
 public:
  virtual ~ISequentialOffersCurrentPositionsTrackerV2() = default;
  // The stored position; an unknown instance starts at 0 (kept in memory
  // until the next save).
  virtual std::uint32_t GetOrCreatePosition(const std::string& instanceId) = 0;
  // Stores a migrated position unless the instance is known; false then.
  virtual bool TryAddPosition(const std::string& instanceId, std::uint32_t position) = 0;
  // One more purchase of a known instance, saved at once.
  virtual void IncrementPosition(const std::string& instanceId) = 0;
  // Saves when something changed since the last save.
  virtual void TrySaveCacheData() = 0;
  // The instance may be dropped after `validTo` once no reply carries it.
  virtual void KeepUntil(const std::string& instanceId, DateTime validTo) = 0;
  // Drops the instances past their validity that are not in `sent`.
  virtual void DropExpired(const std::set<std::string>& sent) = 0;
};

// Loads the file once, at construction (missing or unreadable: empty);
// saves write the whole record. An instance the server no longer sends is
// dropped kRetention after the last reply that carried it, or after its
// own end when that is later, so the file does not grow for ever.
class SequentialOffersCurrentPositionsTrackerV2 final : public ISequentialOffersCurrentPositionsTrackerV2 {
 public:
  static constexpr const char* kSequentialOffersCurrentPositionsDataV2FilePath =
      "/LiveOps/SequentialOffersCurrentPositionsDataV2.json";
  static constexpr TimeSpan kRetention = std::chrono::duration_cast<TimeSpan>(std::chrono::days(30));

  SequentialOffersCurrentPositionsTrackerV2(std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV2>> cache,
                                            Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ITime> time);

  std::uint32_t GetOrCreatePosition(const std::string& instanceId) override;
  bool TryAddPosition(const std::string& instanceId, std::uint32_t position) override;
  void IncrementPosition(const std::string& instanceId) override;
  void TrySaveCacheData() override;
  void KeepUntil(const std::string& instanceId, DateTime validTo) override;
  void DropExpired(const std::set<std::string>& sent) override;

  [[nodiscard]] const SequentialOffersCurrentPositionsDataV2& Data() const { return data_; }

 private:
  void SaveCacheData();
  std::map<std::string, std::uint32_t>& Positions() { return *data_.currentPositions; }
  std::map<std::string, DateTime>& Validity() { return *data_.validTo; }

  std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV2>> cache_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<ITime> time_;
  SequentialOffersCurrentPositionsDataV2 data_;
  bool cacheChanges_ = false;
};

}  // namespace Calmorren::LiveOps
