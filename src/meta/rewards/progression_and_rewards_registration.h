#pragma once

#include "engine/di/container_builder.h"

namespace meta {

// Registers, in this order: UserProgression as IUserProgression
// (initialised and disposed by the container), GlimoRewardIconProvider (as
// itself, initialised and disposed), GlimoRewardsService as
// IGlimoRewardsService and GlimoShopService (initialised and disposed).
//
// Needs from the container: Calmorren::Inventory::IInventory (the main
// inventory), foundation::ILog, IUserCoinsService, IUserLivesService,
// shop::IRewardsManager and analytics::IAnalyticsService; the icons load
// through the running loop's Addressables.
void RegisterProgressionAndRewards(engine::di::ContainerBuilder& builder);

}  // namespace meta
