#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_game_data_counter.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "analytics/game/goals_analytics_helper.h"
#include "engine/di/entry_points.h"
#include "foundation/game_clock_service.h"
#include "foundation/unity_events_service.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"

namespace analytics {

// Opens a round's statistics when a level starts and reports the round when
// it ends. While a round runs its play time is kept every second and the
// round is written at the first tick and every fifth after, so a round left
// by a killed run is reported as abandoned at the next start.
class GameStartEndAnalyticsService final : public level::IGameStartEndAnalyticsService,
                                           public engine::di::IInitializable {
 public:
  static constexpr int kSaveEverySeconds = 5;

  GameStartEndAnalyticsService(std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker,
                               std::shared_ptr<GoalsAnalyticsHelper> goalsAnalyticsHelper,
                               std::shared_ptr<meta::IUserProgression> userProgression,
                               std::shared_ptr<meta::IUserLivesService> userLivesService,
                               std::shared_ptr<IAnalyticsService> analyticsService,
                               std::shared_ptr<foundation::GameLengthService> gameLengthService,
                               std::shared_ptr<foundation::IUnityEventsService> unityEventsService,
                               std::shared_ptr<IGameDataCounter> gameDataCounter);

  // Loads the counter and the stored round; a round left open is ended as
  // "Abandon" from the intro screen.
  void Initialize() override;
  void HandleGameStart(const level::ILevel& level) override;
  void HandleGameEnd(ScreenType screen, const std::string& result, int lostLives) override;

 private:
  void EndRound(ScreenType screen, const std::string& result);
  void OnSecond();

  std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker_;
  std::shared_ptr<GoalsAnalyticsHelper> goalsAnalyticsHelper_;
  std::shared_ptr<meta::IUserProgression> userProgression_;
  std::shared_ptr<meta::IUserLivesService> userLivesService_;
  std::shared_ptr<IAnalyticsService> analyticsService_;
  std::shared_ptr<foundation::GameLengthService> gameLengthService_;
  std::shared_ptr<foundation::IUnityEventsService> unityEventsService_;
  std::shared_ptr<IGameDataCounter> gameDataCounter_;
  int secondsCounter_ = 0;
  engine::Subscription eachSecond_;
};

}  // namespace analytics
