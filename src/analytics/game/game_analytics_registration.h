#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "analytics/game/level_reached_analytics_config.h"
#include "analytics/game/meta_data_analytics_source.h"
#include "engine/di/container_builder.h"

namespace analytics {

// Builds the metadata source and adds its decorator to the hub for the
// game's event categories; call before the hub is initialised, then call
// the source's Initialize. Register the source as IMetaDataAnalytics.
std::shared_ptr<MetaDataAnalyticsSource> AddGameMetadataDecorator(Calmorren::Analytics::IAnalytics& hub);

// Registers the game's analytics, in this order: the attribution service's
// event tracker (AdjustSdkEventTracker as IAdjustEventTracker), the
// level-reached config provider, GameplayAnalyticsDataHolder, GameDataCounter (IGameDataCounter),
// AnalyticsService (IAnalyticsService, entry point), GoalsAnalyticsHelper,
// GameStartEndAnalyticsService (level::IGameStartEndAnalyticsService, entry
// point), GameplayStatsTracker (IGameplayStatsTracker),
// ApplicationFocusAnalyticsTracker (entry point) and UserFunnelTracker.
// Entry points initialise in that order.
//
// Needs from the container: foundation::ILog,
// Calmorren::AppInfo::IAppInfoProvider, Calmorren::Analytics::IAnalytics,
// IMutableDataSource<UserFunnelTrackerData> ("Analytics_UserFunnelData"),
// IMetaDataAnalytics, meta::IUserProgression,
// meta::IUserLivesService, foundation::GameLengthService and
// foundation::IUnityEventsService.
void RegisterGameAnalytics(engine::di::ContainerBuilder& builder, LevelReachedAnalyticsConfig levelReachedConfig);

}  // namespace analytics
