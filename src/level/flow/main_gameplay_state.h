#pragma once

#include <memory>

#include "app/api/app_triggers.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/gameplay_state.h"
#include "level/api/i_level_progression.h"

namespace level::gameplay {

// Play. The puzzle fires "win" itself; the main screen's debug taps win at
// once or set the force-lose flag.
class MainGameplayState final : public GameplayState {
 public:
  MainGameplayState(std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
                    std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
                    std::shared_ptr<ILevelProgression> levelProgression,
                    std::shared_ptr<app::LoseRevivableTrigger> loseRevivableTrigger,
                    std::shared_ptr<app::WinTrigger> winTrigger);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnClickWin() { winTrigger_->Fire(); }
  // No transition leaves play on "lose-revivable": the level plays on with
  // its force-lose condition met.
  void OnClickLose();

 private:
  std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter_;
  std::shared_ptr<ILevelProgression> levelProgression_;
  std::shared_ptr<app::LoseRevivableTrigger> loseRevivableTrigger_;
  std::shared_ptr<app::WinTrigger> winTrigger_;
  engine::Subscription clickWin_;
  engine::Subscription clickLose_;
};

}  // namespace level::gameplay
