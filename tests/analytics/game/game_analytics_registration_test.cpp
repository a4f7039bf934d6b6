/*
 * Checks that the container can build the game's analytics from registered services and that
 * starting it reports a round left open on disk. The fixture's run writes that round, then the
 * container builds a second set of objects over the same folder and the same hub, so their events
 * arrive in the fixture's sink.
 */
#include "analytics/game/game_analytics_registration.h"

#include "analytics/game/game_analytics_fixture.h"
#include "engine/di/lifetime_scope.h"
#include "foundation/game_clock_service.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "support/fixed_user_progression.h"
#include "support/manual_unity_events.h"

namespace analytics::testing {
namespace {

using RegistrationTest = GameAnalyticsTest;

TEST_F(RegistrationTest, TheContainerBuildsTheAnalyticsAndItsEntryPointsCloseAnOpenRound) {
  // Leaves a round in App/GameplayStats.json as an interrupted game would. `run.tracker` itself
  // isn't registered, so the container's tracker can know of this round only from the file.
  run.tracker->HandleGameStart(Round());
  run.tracker->SaveToDisk();

  auto events = std::make_shared<test_support::ManualUnityEvents>();
  engine::di::ContainerBuilder builder;
  builder.RegisterInstance<foundation::ILog>(log);
  builder.RegisterInstance<Calmorren::AppInfo::IAppInfoProvider>(appInfo);
  builder.RegisterInstance<Calmorren::Analytics::IAnalytics>(run.hub);
  builder.RegisterInstance<Calmorren::Data::IMutableDataSource<UserFunnelTrackerData>>(
      std::make_shared<Calmorren::Data::PersistentDataSource<UserFunnelTrackerData>>("Analytics_UserFunnelData",
                                                                                     UserFunnelTrackerData{}));
  builder.RegisterInstance<IMetaDataAnalytics>(run.metaData);
  builder.RegisterInstance<IAdjustEventTracker>(adjust);
  builder.RegisterInstance<meta::IUserProgression>(std::make_shared<test_support::FixedUserProgression>());
  builder.RegisterInstance<meta::IUserLivesService>(std::make_shared<FixedLives>());
  builder.RegisterInstance<foundation::IUnityEventsService>(events);
  builder.RegisterInstance(std::make_shared<foundation::GameLengthService>(*events));
  RegisterGameAnalytics(builder, levelReached);
  auto scope = builder.Build("project");

  // first_app_open from the service, then the abandoned round.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"User_Funnel", "Game_End", "Player_Progression"}));
  // Reporting the round also removes its file, so a further start has nothing to report again.
  EXPECT_FALSE(File("App/GameplayStats.json").has_value());
  auto tracker = scope->Resolve<IGameplayStatsTracker>();
  // Two resolves giving the same object show that the service is shared within the scope.
  EXPECT_EQ(scope->Resolve<IAnalyticsService>(), scope->Resolve<IAnalyticsService>());
  EXPECT_NE(scope->Resolve<level::IGameStartEndAnalyticsService>(), nullptr);
  // The abandoned round counts as a match.
  EXPECT_EQ(scope->Resolve<IGameDataCounter>()->MatchCount(), 1);
  EXPECT_FALSE(tracker->HasFullRoundData());
  scope->Dispose();
}

}  // namespace
}  // namespace analytics::testing
