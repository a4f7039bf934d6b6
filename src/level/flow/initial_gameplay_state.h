#pragma once

#include <memory>

#include "level/api/gameplay_screen_presenters.h"
#include "level/api/gameplay_state.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_user_lives_service.h"

namespace level::gameplay {

// The level's first frame: stakes a life, opens the in-level screens and
// moves on at once to the preparation.
class InitialGameplayState final : public GameplayState {
 public:
  InitialGameplayState(std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
                       std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
                       std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter,
                       std::shared_ptr<IBottomBarGameplayScreenPresenter> bottomBarPresenter,
                       std::shared_ptr<IBackgroundGameplayScreenPresenter> backgroundPresenter,
                       std::shared_ptr<IDebugGameplayScreenPresenter> debugPresenter,
                       std::shared_ptr<meta::IUserLivesService> userLivesService,
                       std::shared_ptr<meta::AudioService> audioService);

  // Fails when a screen fails to open, after the forward trigger was fired.
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }

 private:
  std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter_;
  std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter_;
  std::shared_ptr<IBottomBarGameplayScreenPresenter> bottomBarPresenter_;
  std::shared_ptr<IBackgroundGameplayScreenPresenter> backgroundPresenter_;
  std::shared_ptr<IDebugGameplayScreenPresenter> debugPresenter_;
  std::shared_ptr<meta::IUserLivesService> userLivesService_;
  std::shared_ptr<meta::AudioService> audioService_;
};

}  // namespace level::gameplay
