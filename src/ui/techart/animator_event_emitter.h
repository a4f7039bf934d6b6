#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/techart/animator_state_behaviour.h"

namespace CalMorren::TechArt {

// Re-raises the enter and leave reports of every AnimatorStateBehaviour of
// its animator while enabled; the behaviours are gathered at each enabling.
class AnimatorEventEmitter final : public engine::ComponentBase<AnimatorEventEmitter> {
 public:
  AnimatorEventEmitter() = default;
  AnimatorEventEmitter(const AnimatorEventEmitter& other) : ComponentBase(other), animator_(other.animator_) {}

  engine::Event<int> OnStateEntered;
  engine::Event<int> OnStateExited;

  [[nodiscard]] engine::Animator* Animator() const { return animator_; }
  void set_Animator(engine::Animator* animator) { animator_ = animator; }

  void NotifyStateEntered(int hash) { OnStateEntered(hash); }
  void NotifyStateExited(int hash) { OnStateExited(hash); }

 protected:
  void OnEnable() override;
  void OnDisable() override { relays_.clear(); }

 private:
  engine::Animator* animator_ = nullptr;
  std::vector<engine::Subscription> relays_;
};

}  // namespace CalMorren::TechArt
