#pragma once

#include <functional>
#include <memory>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of an animator graph. The graph holds a maker;
// each animator running the graph makes its own instances, told when its
// layer enters and leaves the state.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

}  // namespace engine
