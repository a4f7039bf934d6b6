/*
 * Connects the main screen's win and lose clicks to their triggers for as long as play lasts:
 * Enter subscribes and returns a completed task, and Exit drops both subscriptions.
 */
#include "level/flow/main_gameplay_state.h"

namespace level::gameplay {

MainGameplayState::MainGameplayState(
    std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
    std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter, std::shared_ptr<ILevelProgression> levelProgression,
    std::shared_ptr<app::LoseRevivableTrigger> loseRevivableTrigger, std::shared_ptr<app::WinTrigger> winTrigger)
    : GameplayState(std::move(forwardTrigger)),
      mainPresenter_(std::move(mainPresenter)),
      levelProgression_(std::move(levelProgression)),
      loseRevivableTrigger_(std::move(loseRevivableTrigger)),
      winTrigger_(std::move(winTrigger)) {}

engine::Task<> MainGameplayState::Enter() {
  clickWin_ = mainPresenter_->ClickWin().Subscribe([this] { OnClickWin(); });
  clickLose_ = mainPresenter_->ClickLose().Subscribe([this] { OnClickLose(); });
  return engine::Task<>::CompletedTask();
}

engine::Task<> MainGameplayState::Exit() {
  // The callbacks capture this state, and without the reset a click after play would still fire a
  // trigger.
  clickWin_.Reset();
  clickLose_.Reset();
  return engine::Task<>::CompletedTask();
}

void MainGameplayState::OnClickLose() {
  // The flag is set before the trigger fires, so whatever reacts to the trigger already finds the
  // forced loss in place.
  levelProgression_->SetForceLose(true);
  loseRevivableTrigger_->Fire();
}

}  // namespace level::gameplay
