/*
 * Wires the game's analytics into the dependency container and hooks the metadata decorator into
 * the event hub. The singletons matter here: the statistics tracker is shared by the reporting
 * service, the goals helper, the start/end service and the focus tracker, so all of them see the
 * same round.
 */
#include "analytics/game/game_analytics_registration.h"

#include "analytics/game/adjust_sdk_event_tracker.h"
#include "analytics/game/analytics_service.h"
#include "analytics/game/application_focus_analytics_tracker.h"
#include "analytics/game/game_data_counter.h"
#include "analytics/game/game_start_end_analytics_service.h"
#include "analytics/game/gameplay_analytics_data_holder.h"
#include "analytics/game/gameplay_stats_tracker.h"
#include "analytics/game/goals_analytics_helper.h"
#include "analytics/game/user_funnel_tracker.h"

namespace analytics {

using engine::di::Lifetime;

// The decorator and the caller share one source: what is written through the returned pointer is
// what the decorator reads. RegisterGameAnalytics does not register IMetaDataAnalytics, so the
// caller has to provide it to the container, and it should be this source.
std::shared_ptr<MetaDataAnalyticsSource> AddGameMetadataDecorator(Calmorren::Analytics::IAnalytics& hub) {
  auto source = std::make_shared<MetaDataAnalyticsSource>();
  hub.AddDecorators({std::make_shared<MetaDataAnalyticsDecorator>(source)},
                    {MetaDataAnalyticsDecorator::kCategories.begin(), MetaDataAnalyticsDecorator::kCategories.end()});
  return source;
}

// Services that are used but not registered here, such as ILog, IAnalytics and IAppInfoProvider,
// have to reach the container by another way. The config is taken by value and moved into its
// provider.
void RegisterGameAnalytics(engine::di::ContainerBuilder& builder, LevelReachedAnalyticsConfig levelReachedConfig) {
  builder.RegisterInstance(std::make_shared<AdjustSdkEventTracker>()).As<IAdjustEventTracker>();
  builder.RegisterInstance(std::make_shared<LevelReachedAnalyticsConfigProvider>(std::move(levelReachedConfig)))
      .As<ILevelReachedAnalyticsConfigProvider>();
  builder.Register<GameplayAnalyticsDataHolder>(Lifetime::Singleton).As<IGameplayAnalyticsDataHolder>();
  builder
      .RegisterFactory<GameDataCounter>(
          Lifetime::Singleton, [](engine::di::IObjectResolver&) { return std::make_shared<GameDataCounter>(); })
      .As<IGameDataCounter>();
  // The types after the first follow the constructor's parameter order, so a change to the
  // constructor has to be repeated here.
  builder
      .RegisterEntryPoint<AnalyticsService, foundation::ILog, Calmorren::AppInfo::IAppInfoProvider,
                          Calmorren::Analytics::IAnalytics, UserFunnelTracker, ILevelReachedAnalyticsConfigProvider,
                          IGameplayStatsTracker, IMetaDataAnalytics, IAdjustEventTracker>()
      .As<IAnalyticsService>();
  builder.Register<GoalsAnalyticsHelper, IGameplayStatsTracker>(Lifetime::Singleton);
  // Registered under its interface and also under its own type, so it can be resolved by either.
  builder
      .RegisterEntryPoint<GameStartEndAnalyticsService, IGameplayStatsTracker, GoalsAnalyticsHelper,
                          meta::IUserProgression, meta::IUserLivesService, IAnalyticsService,
                          foundation::GameLengthService, foundation::IUnityEventsService, IGameDataCounter>()
      .As<level::IGameStartEndAnalyticsService>()
      .AsSelf();
  builder
      .RegisterFactory<GameplayStatsTracker>(
          Lifetime::Singleton,
          [](engine::di::IObjectResolver& resolver) {
            // The factory resolves the log only when the container calls it, not during
            // registration.
            return std::make_shared<GameplayStatsTracker>(resolver.Resolve<foundation::ILog>());
          })
      .As<IGameplayStatsTracker>();
  // Given no interface of its own: it works through its Initialize and Dispose.
  builder.RegisterEntryPoint<ApplicationFocusAnalyticsTracker, foundation::IUnityEventsService, IAnalyticsService,
                             IGameplayStatsTracker>();
  // A singleton, so every user checks and marks milestones on the same tracker.
  builder.Register<UserFunnelTracker, Calmorren::Data::IMutableDataSource<UserFunnelTrackerData>>(Lifetime::Singleton);
}

}  // namespace analytics
