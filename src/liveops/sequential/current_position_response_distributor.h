#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "foundation/logger_factory.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/wire_records.h"
#include "liveops/sequential/current_positions_migration.h"

namespace Calmorren::LiveOps {

// Writes the client's position of each creative instance into every
// sequential-offers entry ("offer_container_group") of a campaigns reply,
// over whatever "current_position" the server sent, before the creatives
// are built: campaign creatives by their own instance and id, the three
// creatives of a lasting creative by the lasting one's. A legacy V1
// position is migrated on first sight. Instances past their validity that
// the reply no longer carries are dropped.
class SequentialOfferCurrentPositionResponseDistributor final : public IResponseCompleter<LiveOpsCampaignsResponse> {
 public:
  SequentialOfferCurrentPositionResponseDistributor(
      std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> tracker,
      std::shared_ptr<ISequentialOffersCurrentPositionsMigration> migration, Logging::ILoggerFactory& loggerFactory);

  void Complete(LiveOpsCampaignsResponse& response) override;

 private:
  void PopulateCurrentPosition(const std::string& instanceId, std::int32_t creativeId, Json* model);

  std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTracker_;
  std::shared_ptr<ISequentialOffersCurrentPositionsMigration> sequentialOffersCurrentPositionsMigration_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
