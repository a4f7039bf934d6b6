#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "ui/sembrolith/sequencer.h"
#include "ui/sembrolith/state.h"

namespace CalMorren::Sembrolith {

// States blended by one mixer, with their own queue of transitions. Unless
// unlinked, setting one state's weight rescales the others so the group
// adds up to one.
class Group {
 public:
  Group() = default;
  Group(bool unlinked, std::vector<State> states) : isUnlinked(unlinked), states(std::move(states)) {}
  // A copy has the authored settings, not the runtime wiring.
  Group(const Group& other) : isUnlinked(other.isUnlinked), states(other.states) {}
  Group& operator=(const Group&) = delete;

  bool isUnlinked = false;
  std::vector<State> states;

  // Logs `legacyError(clip)` for each legacy clip and connects it anyway.
  void Initialize(engine::AnimationGraph& graph, engine::Animator& animator);
  // Advances every clip by its playback mode, then the queue; active when
  // something was queued or a clip time moved.
  void Tick(const TickInfo& info, bool& isActive);
  void Tick(float deltaTime, bool& isActive) { Tick(TickInfo{deltaTime, false}, isActive); }

  void SetTransition(std::shared_ptr<Transition> transition, bool interrupt);
  void SetWeight(State& target, float value);
  void SetAnimationTime(State& target, float normalizedTime);
  [[nodiscard]] float GetAnimationLength(const State& target) const;
  [[nodiscard]] float GetAnimationTime(const State& target) const;
  [[nodiscard]] float GetAnimationTimeRelative(const State& target) const;
  [[nodiscard]] bool HasPendingTransitions() const { return sequencer_ && sequencer_->Count() > 0; }
  [[nodiscard]] int IndexOf(const State& state) const;

 private:
  std::unique_ptr<Sequencer> sequencer_;
  engine::AnimationMixer* mixer_ = nullptr;
  std::vector<engine::AnimationClipNode*> nodes_;
};

}  // namespace CalMorren::Sembrolith
