#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "liveops/sequential/current_positions_tracker_v1.h"
#include "liveops/sequential/current_positions_tracker_v2.h"

namespace Calmorren::LiveOps {

class ISequentialOffersCurrentPositionsMigration {
 public:
  virtual ~ISequentialOffersCurrentPositionsMigration() = default;
  // Moves a still valid V1 position of creative `id` to the instance;
  // false (and V2's position stands) when there is none or V2 knows the
  // instance already.
  virtual bool MigrateToV2(const std::string& instanceId, std::int32_t id, std::uint32_t& position) = 0;
  // The V1 file, then the V2 file, when they changed.
  virtual void TrySaveCacheData() = 0;
};

class SequentialOffersCurrentPositionsMigration final : public ISequentialOffersCurrentPositionsMigration {
 public:
  SequentialOffersCurrentPositionsMigration(std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> trackerV2,
                                            std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV1> trackerV1)
      : sequentialOffersCurrentPositionsTrackerV2_(std::move(trackerV2)),
        sequentialOffersCurrentPositionsTrackerV1_(std::move(trackerV1)) {}

  bool MigrateToV2(const std::string& instanceId, std::int32_t id, std::uint32_t& position) override {
    return sequentialOffersCurrentPositionsTrackerV1_->TryRemovePosition(id, position) &&
           sequentialOffersCurrentPositionsTrackerV2_->TryAddPosition(instanceId, position);
  }
  void TrySaveCacheData() override {
    sequentialOffersCurrentPositionsTrackerV1_->TrySaveCacheData();
    sequentialOffersCurrentPositionsTrackerV2_->TrySaveCacheData();
  }

 private:
  std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTrackerV2_;
  std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV1> sequentialOffersCurrentPositionsTrackerV1_;
};

}  // namespace Calmorren::LiveOps
