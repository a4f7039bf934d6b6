#pragma once

#include <memory>

#include "analytics/api/screen_type.h"
#include "app/api/app_triggers.h"
#include "app/api/i_transition_screen_service.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/gameplay_state.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "level/api/i_level_progression.h"
#include "meta/api/i_user_lives_service.h"

namespace level::gameplay {

// What confirming a way out of the level does before the lose state: the
// reason joins the level's lose conditions, the staked life is lost and the
// round is reported as abandoned. Runs once per visit of the dialog.
class LevelAbandonment {
 public:
  LevelAbandonment(std::shared_ptr<meta::IUserLivesService> userLivesService,
                   std::shared_ptr<ILevelProgression> levelProgression,
                   std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService)
      : userLivesService_(std::move(userLivesService)),
        levelProgression_(std::move(levelProgression)),
        gameStartEndAnalyticsService_(std::move(gameStartEndAnalyticsService)) {}

  void Arm() { done_ = false; }
  // False when it already ran since Arm.
  bool Abandon(std::shared_ptr<ILevelEndCondition> reason, analytics::ScreenType screen);

 private:
  std::shared_ptr<meta::IUserLivesService> userLivesService_;
  std::shared_ptr<ILevelProgression> levelProgression_;
  std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService_;
  bool done_ = false;
};

// Asks before leaving the level for the lobby.
class SettingsConfirmExitGameplayState final : public GameplayState {
 public:
  SettingsConfirmExitGameplayState(std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
                                   std::shared_ptr<BackwardTrigger> backwardTrigger,
                                   std::shared_ptr<ISettingsConfirmExitGameplayScreenPresenter> presenter,
                                   std::shared_ptr<meta::IUserLivesService> userLivesService,
                                   std::shared_ptr<ILevelProgression> levelProgression,
                                   std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnCloseClicked();
  void OnReturnToMenuClicked();

 private:
  engine::Task<> OnCloseClickedAsync();

  std::shared_ptr<BackwardTrigger> backwardTrigger_;
  std::shared_ptr<ISettingsConfirmExitGameplayScreenPresenter> presenter_;
  LevelAbandonment abandonment_;
  engine::Subscription close_;
  engine::Subscription confirm_;
};

// Asks before restarting the level.
class SettingsConfirmRestartGameplayState final : public GameplayState {
 public:
  SettingsConfirmRestartGameplayState(
      std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
      std::shared_ptr<BackwardTrigger> backwardTrigger,
      std::shared_ptr<ISettingsConfirmRestartGameplayScreenPresenter> presenter,
      std::shared_ptr<meta::IUserLivesService> userLivesService, std::shared_ptr<ILevelProgression> levelProgression,
      std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnCloseClicked() { backwardTrigger_->Fire(); }
  void OnRestartClicked();

 private:
  std::shared_ptr<BackwardTrigger> backwardTrigger_;
  std::shared_ptr<ISettingsConfirmRestartGameplayScreenPresenter> presenter_;
  LevelAbandonment abandonment_;
  engine::Subscription close_;
  engine::Subscription confirm_;
};

}  // namespace level::gameplay
