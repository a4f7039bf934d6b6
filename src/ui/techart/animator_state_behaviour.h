#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/runtime/event.h"

namespace CalMorren::TechArt {

// Put on animator states: reports entering and leaving them with the
// state's short-name hash.
class AnimatorStateBehaviour final : public engine::StateMachineBehaviour {
 public:
  engine::Event<int> OnStateEntered;
  engine::Event<int> OnStateExited;

  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state, int) override {
    OnStateEntered(state.nameHash);
  }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& state, int) override {
    OnStateExited(state.nameHash);
  }
};

}  // namespace CalMorren::TechArt
