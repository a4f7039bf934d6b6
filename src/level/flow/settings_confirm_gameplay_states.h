#pragma once

#include <memory>

#include "analytics/api/screen_type.h"
#include "app/api/app_triggers.h"
#include "app/api/i_transition_screen_service.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/gameplay_state.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "level/api/i_level_progression.h"
#include "level/level_end_conditions.h"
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

// A dialog that asks before a way out of the level: closing it goes back to
// the settings, confirming it abandons the level (with `Reason` as the
// level's lose condition) and moves on to the lose state, once per visit.
template <class Presenter, class Reason, analytics::ScreenType kScreen>
class SettingsConfirmGameplayState : public GameplayState {
 public:
  SettingsConfirmGameplayState(std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
                               std::shared_ptr<BackwardTrigger> backwardTrigger, std::shared_ptr<Presenter> presenter,
                               std::shared_ptr<meta::IUserLivesService> userLivesService,
                               std::shared_ptr<ILevelProgression> levelProgression,
                               std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService)
      : GameplayState(std::move(forwardTrigger)),
        backwardTrigger_(std::move(backwardTrigger)),
        presenter_(std::move(presenter)),
        abandonment_(std::move(userLivesService), std::move(levelProgression),
                     std::move(gameStartEndAnalyticsService)) {}

  engine::Task<> Enter() override {
    abandonment_.Arm();
    co_await presenter_->Enter();
    close_ = presenter_->CloseClicked().Subscribe([this] { OnCloseClicked(); });
    confirm_ = Confirmation(*presenter_).Subscribe([this] { OnConfirmed(); });
  }
  engine::Task<> Exit() override {
    close_.Reset();
    confirm_.Reset();
    co_await presenter_->Exit();
  }
  virtual void OnCloseClicked() = 0;
  void OnConfirmed() {
    if (abandonment_.Abandon(std::make_shared<Reason>(), kScreen)) ProceedToNextState();
  }

 protected:
  virtual engine::Event<>& Confirmation(Presenter& presenter) = 0;

  std::shared_ptr<BackwardTrigger> backwardTrigger_;
  std::shared_ptr<Presenter> presenter_;

 private:
  LevelAbandonment abandonment_;
  engine::Subscription close_;
  engine::Subscription confirm_;
};

// Asks before leaving the level for the lobby; closing waits for the
// dialog to close before going back.
class SettingsConfirmExitGameplayState final
    : public SettingsConfirmGameplayState<ISettingsConfirmExitGameplayScreenPresenter, ExitLevelEndCondition,
                                          analytics::ScreenType::SettingsConfirmExitGameScreen> {
 public:
  using SettingsConfirmGameplayState::SettingsConfirmGameplayState;
  void OnCloseClicked() override { OnCloseClickedAsync().Forget(); }
  void OnReturnToMenuClicked() { OnConfirmed(); }

 private:
  engine::Event<>& Confirmation(ISettingsConfirmExitGameplayScreenPresenter& presenter) override {
    return presenter.ReturnToMenuClicked();
  }
  engine::Task<> OnCloseClickedAsync();
};

// Asks before restarting the level; closing goes back at once and the
// state's exit closes the dialog.
class SettingsConfirmRestartGameplayState final
    : public SettingsConfirmGameplayState<ISettingsConfirmRestartGameplayScreenPresenter, RestartLevelEndCondition,
                                          analytics::ScreenType::SettingsConfirmRestartGameScreen> {
 public:
  using SettingsConfirmGameplayState::SettingsConfirmGameplayState;
  void OnCloseClicked() override { backwardTrigger_->Fire(); }
  void OnRestartClicked() { OnConfirmed(); }

 private:
  engine::Event<>& Confirmation(ISettingsConfirmRestartGameplayScreenPresenter& presenter) override {
    return presenter.RestartClicked();
  }
};

}  // namespace level::gameplay
