#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/logger_factory.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/sequential/current_positions_data.h"

namespace Calmorren::LiveOps {

// The older, per-creative-id positions, read only to be migrated.
class ISequentialOffersCurrentPositionsTrackerV1 {
 public:
  virtual ~ISequentialOffersCurrentPositionsTrackerV1() = default;
  // Removes the creative's entry; true with its position when it was still
  // valid.
  virtual bool TryRemovePosition(std::int32_t id, std::uint32_t& position) = 0;
  virtual void TrySaveCacheData() = 0;
};

// Loads the V1 file once, at construction (missing or unreadable: none).
class SequentialOffersCurrentPositionsTrackerV1 final : public ISequentialOffersCurrentPositionsTrackerV1 {
 public:
  static constexpr const char* kSequentialOffersCurrentPositionsDataFilePath =
      "/LiveOps/SequentialOffersCurrentPositionsData.json";

  SequentialOffersCurrentPositionsTrackerV1(std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV1>> cache,
                                            Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ITime> time);

  bool TryRemovePosition(std::int32_t id, std::uint32_t& position) override;
  void TrySaveCacheData() override;

 private:
  std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV1>> cache_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<ITime> time_;
  std::optional<SequentialOffersCurrentPositionsDataV1> data_;
  bool cacheChanges_ = false;
};

}  // namespace Calmorren::LiveOps
