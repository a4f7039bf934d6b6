#pragma once

#include "engine/di/container_builder.h"

namespace meta {

// Registers the player's economy in the application scope.
//
// Needs these registered by the caller: analytics::IAnalyticsService,
// foundation::GameClockService, foundation::ILog, foundation::IPlayerPrefs,
// foundation::IUnityEventsService, Calmorren::RemoteConfig::IRemoteConfigProvider,
// meta::IGlimoRewardsService, meta::IUserProgression and the data sources
// IDataSource<app::CoinsConfig>, IDataSource<app::CoinsForWinsConfig>,
// IDataSource<app::GameEndFlow>, IDataSource<app::LivesConfig> and
// IMutableDataSource<app::LastSeenProgress>.
//
// Registers: the main inventory (Calmorren::Inventory::IInventory, saved in
// the persistent data folder), meta::UserCoinsService (as IUserCoinsService
// and its other interfaces), meta::UserLivesService (as IUserLivesService),
// meta::UserInfiniteLivesService (also as IUserInfiniteLivesService) and
// meta::UserLivesRestorer and meta::LevelWinSettlement (as
// ILevelWinSettlement), all singletons; the lives services and the restorer
// initialise in that order.
void RegisterEconomy(engine::di::ContainerBuilder& builder);

}  // namespace meta
