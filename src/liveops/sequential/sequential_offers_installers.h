#pragma once

#include "liveops/core/installer.h"

namespace Calmorren::LiveOps {

// Registers ISequentialOffersCurrentPositionsTrackerV2 over its file; runs
// before every other live-ops installer.
class SequentialOffersCurrentPositionsTrackerInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

// Appends the position distributor (over the registered V2 tracker, the V1
// file and their migration) to the campaign distributors; runs before the
// creatives are installed, so positions are stamped before they are built.
class SequentialOfferCurrentPositionResponseDistributorInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

}  // namespace Calmorren::LiveOps
