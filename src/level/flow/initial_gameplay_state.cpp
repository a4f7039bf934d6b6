/*
 * Begins a level: it locks a life, gathers the Enter tasks of five screen presenters, fires the
 * move to the next state and starts the music, and only then waits for the screens. The task it
 * returns completes once all of those entries are done.
 */
#include "level/flow/initial_gameplay_state.h"

#include <vector>

#include "engine/async/task_combinators.h"

namespace level::gameplay {

InitialGameplayState::InitialGameplayState(
    std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
    std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
    std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter,
    std::shared_ptr<IBottomBarGameplayScreenPresenter> bottomBarPresenter,
    std::shared_ptr<IBackgroundGameplayScreenPresenter> backgroundPresenter,
    std::shared_ptr<IDebugGameplayScreenPresenter> debugPresenter,
    std::shared_ptr<meta::IUserLivesService> userLivesService, std::shared_ptr<meta::AudioService> audioService)
    : GameplayState(std::move(forwardTrigger)),
      mainPresenter_(std::move(mainPresenter)),
      topBarPresenter_(std::move(topBarPresenter)),
      bottomBarPresenter_(std::move(bottomBarPresenter)),
      backgroundPresenter_(std::move(backgroundPresenter)),
      debugPresenter_(std::move(debugPresenter)),
      userLivesService_(std::move(userLivesService)),
      audioService_(std::move(audioService)) {}

engine::Task<> InitialGameplayState::Enter() {
  // The lock comes before any screen work. LoseGameplayState later reads the count of locked lives
  // and removes them.
  userLivesService_->LockLife();
  std::vector<engine::Task<>> entries;
  entries.push_back(mainPresenter_->Enter());
  entries.push_back(topBarPresenter_->Enter());
  entries.push_back(bottomBarPresenter_->Enter());
  entries.push_back(backgroundPresenter_->Enter());
  entries.push_back(debugPresenter_->Enter());
  // Called ahead of the co_await, so the next state does not wait for the screens to finish
  // entering.
  ProceedToNextState();
  audioService_->PlayInGameMusic();
  co_await engine::WhenAll(std::move(entries));
}

}  // namespace level::gameplay
