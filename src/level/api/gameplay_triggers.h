#pragma once

#include "flow/api/app_state_trigger.h"

// Triggers of the gameplay layer alone.
namespace Game::Gameplay::GameplayStateMachine {

// The level's own "forward": only transitions built on it react to it, not
// those on the application's trigger of the same name.
class ForwardTrigger final : public flow::AppStateTrigger {
 public:
  ForwardTrigger() : AppStateTrigger("forward") {}
};

}  // namespace Game::Gameplay::GameplayStateMachine

namespace level {

class BackwardTrigger final : public flow::AppStateTrigger {
 public:
  BackwardTrigger() : AppStateTrigger("backward") {}
};

class RestartConfirmedTrigger final : public flow::AppStateTrigger {
 public:
  RestartConfirmedTrigger() : AppStateTrigger("restart-confirmed") {}
};

class RestartLevelAttemptedTrigger final : public flow::AppStateTrigger {
 public:
  RestartLevelAttemptedTrigger() : AppStateTrigger("restart-level-attempted") {}
};

}  // namespace level
