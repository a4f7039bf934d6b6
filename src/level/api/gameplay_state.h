#pragma once

#include <memory>
#include <utility>

#include "flow/api/app_state.h"
#include "level/api/gameplay_triggers.h"

namespace level {

// Base of the gameplay layer's states that move on by the level's own
// forward trigger; they hold no asset sources.
class GameplayState : public flow::AppState {
 public:
  explicit GameplayState(std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger)
      : AppState({}), forwardTrigger(std::move(forwardTrigger)) {}

 protected:
  // Carried out at the machine's next tick.
  void ProceedToNextState() { forwardTrigger->Fire(); }

 private:
  std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger;
};

}  // namespace level
