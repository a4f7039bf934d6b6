/*
 * Wires sequential-offer positions into the live-ops services in two steps. The first installer
 * registers the V2 tracker; the second fetches it and appends a distributor that shares that
 * tracker with the migration from V1. The first therefore has to run before the second.
 */
#include "liveops/sequential/sequential_offers_installers.h"

#include "liveops/sequential/current_position_response_distributor.h"

namespace Calmorren::LiveOps {

void SequentialOffersCurrentPositionsTrackerInstaller::Install(ServiceLocator& serviceLocator) {
  auto& loggerFactory = Logging::LoggerFactory::Default();
  serviceLocator.RegisterService<ISequentialOffersCurrentPositionsTrackerV2>(
      std::make_shared<SequentialOffersCurrentPositionsTrackerV2>(
          std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV2>>(
              loggerFactory,
              SequentialOffersCurrentPositionsTrackerV2::kSequentialOffersCurrentPositionsDataV2FilePath),
          loggerFactory, std::make_shared<LiveOpsTime>()));
}

void SequentialOfferCurrentPositionResponseDistributorInstaller::Install(ServiceLocator& serviceLocator) {
  const auto distributors = serviceLocator.GetService<DistributorList<LiveOpsCampaignsResponse>>();
  const auto trackerV2 = serviceLocator.GetService<ISequentialOffersCurrentPositionsTrackerV2>();
  // With either service absent this is a quiet no-op: nothing is appended and nothing is logged.
  if (!distributors || !trackerV2) return;
  auto& loggerFactory = Logging::LoggerFactory::Default();
  // The V1 tracker is handed to the migration alone and not registered, so other services cannot
  // look it up.
  const auto trackerV1 = std::make_shared<SequentialOffersCurrentPositionsTrackerV1>(
      std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV1>>(
          loggerFactory, SequentialOffersCurrentPositionsTrackerV1::kSequentialOffersCurrentPositionsDataFilePath),
      loggerFactory, std::make_shared<LiveOpsTime>());
  // The distributor and its migration get the same V2 instance, so migrated positions land in the
  // record the distributor reads.
  distributors->push_back(std::make_shared<SequentialOfferCurrentPositionResponseDistributor>(
      trackerV2, std::make_shared<SequentialOffersCurrentPositionsMigration>(trackerV2, trackerV1), loggerFactory));
}

}  // namespace Calmorren::LiveOps
