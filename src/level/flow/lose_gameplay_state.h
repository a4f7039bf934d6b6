#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/i_transition_screen_service.h"
#include "flow/api/app_state.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "level/api/i_level_progression.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"

namespace level::gameplay {

// Ends a level the player gave up: takes the staked life, reports the loss
// and offers the lobby or another try (or the lives inventory without a
// life to play with).
class LoseGameplayState final : public ::flow::AppState {
 public:
  LoseGameplayState(std::shared_ptr<ILoseGameplayScreenPresenter> losePresenter,
                    std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                    std::shared_ptr<app::ReloadGameSceneTrigger> reloadGameSceneTrigger,
                    std::shared_ptr<app::ITransitionScreenService> transitionScreenService,
                    std::shared_ptr<ILevelProgression> levelProgression,
                    std::shared_ptr<meta::IUserLivesService> userLivesService,
                    std::shared_ptr<meta::IUserInfiniteLivesService> userInfiniteLivesService,
                    std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter,
                    std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
                    std::shared_ptr<app::LivesInventoryTrigger> livesInventoryTrigger,
                    std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService);

  engine::Task<> Enter() override;
  // The lives inventory pushed over the level closed: the screen again.
  void Resume() override;
  engine::Task<> Exit() override;

  void OnBackToMenu();
  void OnTryAgain();

 private:
  engine::Task<> OnClickedReturnToMenuAsync();
  engine::Task<> OnTryAgainAsync();
  // Infinite lives let the player play without a life in the counter.
  [[nodiscard]] bool CanPlayAgain() const;

  std::shared_ptr<ILoseGameplayScreenPresenter> losePresenter_;
  std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger_;
  std::shared_ptr<app::ReloadGameSceneTrigger> reloadGameSceneTrigger_;
  std::shared_ptr<app::ITransitionScreenService> transitionScreenService_;
  std::shared_ptr<ILevelProgression> levelProgression_;
  std::shared_ptr<meta::IUserLivesService> userLivesService_;
  std::shared_ptr<meta::IUserInfiniteLivesService> userInfiniteLivesService_;
  std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter_;
  std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter_;
  std::shared_ptr<app::LivesInventoryTrigger> livesInventoryTrigger_;
  std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService_;
  // Set once a choice leaves the screen, so a second tap does not leave
  // twice; cleared when the screen is shown again.
  bool choiceMade_ = false;
  engine::Subscription close_;
  engine::Subscription tryAgain_;
};

}  // namespace level::gameplay
