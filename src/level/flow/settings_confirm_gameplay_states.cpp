#include "level/flow/settings_confirm_gameplay_states.h"

#include "level/level_end_conditions.h"

namespace level::gameplay {

bool LevelAbandonment::Abandon(std::shared_ptr<ILevelEndCondition> reason, analytics::ScreenType screen) {
  if (std::exchange(done_, true)) return false;
  const int lostLivesToLog = userLivesService_->LockedLives();
  levelProgression_->CurrentLevel()->LoseLevelEndConditions().push_back(std::move(reason));
  userLivesService_->RemoveLockedLives();
  gameStartEndAnalyticsService_->HandleGameEnd(screen, "Abandon", lostLivesToLog);
  return true;
}

SettingsConfirmExitGameplayState::SettingsConfirmExitGameplayState(
    std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
    std::shared_ptr<BackwardTrigger> backwardTrigger,
    std::shared_ptr<ISettingsConfirmExitGameplayScreenPresenter> presenter,
    std::shared_ptr<meta::IUserLivesService> userLivesService, std::shared_ptr<ILevelProgression> levelProgression,
    std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService)
    : GameplayState(std::move(forwardTrigger)),
      backwardTrigger_(std::move(backwardTrigger)),
      presenter_(std::move(presenter)),
      abandonment_(std::move(userLivesService), std::move(levelProgression), std::move(gameStartEndAnalyticsService)) {}

engine::Task<> SettingsConfirmExitGameplayState::Enter() {
  abandonment_.Arm();
  co_await presenter_->Enter();
  close_ = presenter_->CloseClicked().Subscribe([this] { OnCloseClicked(); });
  confirm_ = presenter_->ReturnToMenuClicked().Subscribe([this] { OnReturnToMenuClicked(); });
}

engine::Task<> SettingsConfirmExitGameplayState::Exit() {
  close_.Reset();
  confirm_.Reset();
  co_await presenter_->Exit();
}

void SettingsConfirmExitGameplayState::OnCloseClicked() { OnCloseClickedAsync().Forget(); }

engine::Task<> SettingsConfirmExitGameplayState::OnCloseClickedAsync() {
  co_await presenter_->Exit();
  backwardTrigger_->Fire();
}

void SettingsConfirmExitGameplayState::OnReturnToMenuClicked() {
  if (abandonment_.Abandon(std::make_shared<ExitLevelEndCondition>(),
                           analytics::ScreenType::SettingsConfirmExitGameScreen))
    ProceedToNextState();
}

SettingsConfirmRestartGameplayState::SettingsConfirmRestartGameplayState(
    std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
    std::shared_ptr<BackwardTrigger> backwardTrigger,
    std::shared_ptr<ISettingsConfirmRestartGameplayScreenPresenter> presenter,
    std::shared_ptr<meta::IUserLivesService> userLivesService, std::shared_ptr<ILevelProgression> levelProgression,
    std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService)
    : GameplayState(std::move(forwardTrigger)),
      backwardTrigger_(std::move(backwardTrigger)),
      presenter_(std::move(presenter)),
      abandonment_(std::move(userLivesService), std::move(levelProgression), std::move(gameStartEndAnalyticsService)) {}

engine::Task<> SettingsConfirmRestartGameplayState::Enter() {
  abandonment_.Arm();
  co_await presenter_->Enter();
  close_ = presenter_->CloseClicked().Subscribe([this] { OnCloseClicked(); });
  confirm_ = presenter_->RestartClicked().Subscribe([this] { OnRestartClicked(); });
}

engine::Task<> SettingsConfirmRestartGameplayState::Exit() {
  close_.Reset();
  confirm_.Reset();
  co_await presenter_->Exit();
}

void SettingsConfirmRestartGameplayState::OnRestartClicked() {
  if (abandonment_.Abandon(std::make_shared<RestartLevelEndCondition>(),
                           analytics::ScreenType::SettingsConfirmRestartGameScreen))
    ProceedToNextState();
}

}  // namespace level::gameplay
