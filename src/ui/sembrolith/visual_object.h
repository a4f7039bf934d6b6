#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/animation/animator.h"
#include "engine/runtime/component.h"
#include "ui/sembrolith/group.h"
#include "ui/sembrolith/transition_data.h"
#include "ui/sembrolith/transitions.h"

namespace CalMorren::Sembrolith {

// Animates its object by blending the clips of its groups' states. Each
// group has its own queue; the object's tick advances the clips and queues
// and evaluates the graph only when something changed (or an update is
// forced), switching the animator off while idle.
class VisualObject final : public engine::ComponentBase<VisualObject> {
 public:
  struct StateInfo {
    Group* group = nullptr;
    State* state = nullptr;
  };

  VisualObject() = default;
  explicit VisualObject(std::vector<Group> groups) : groups(std::move(groups)) {}
  // A copy has the authored groups, not the graph.
  VisualObject(const VisualObject& other) : ComponentBase(other), groups(other.groups) {}

  std::vector<Group> groups;
  bool ForceAnimatorUpdate = false;

  [[nodiscard]] bool IsInitialized() const { return graph_ != nullptr; }
  [[nodiscard]] const engine::AnimationGraph* Graph() const { return graph_.get(); }

  // Builds the graph and lookup table and puts every group in its first
  // state. A second call rebuilds both. A repeated state id throws
  // std::invalid_argument; a group without states throws std::out_of_range.
  void Initialize();
  void Tick(float deltaTime) { Tick(TickInfo{deltaTime, false}); }
  void Tick(const TickInfo& info);
  // Runs every queued step to its end now, in 120-second steps.
  void Skip();

  // Queue the step of an entry on its state's group; an unknown id throws
  // std::out_of_range.
  void AddTransitionCrossFade(const TransitionDataCrossFade& data, bool instant, bool interrupt);
  void AddTransitionOneShot(const TransitionDataOneShot& data, bool instant, bool interrupt);
  void AddWait(const TransitionDataWait& data, bool instant, bool interrupt);
  void AddCallback(const TransitionCallback::Data& data, bool interrupt);

  bool TryGetState(const std::string& stateId, State*& state, Group*& group);
  // Every state's clip once, group by group.
  void GetAnimationClips(std::vector<std::shared_ptr<const engine::AnimationClip>>& clips) const;

 protected:
  void OnDestroy() override { graph_.reset(); }

 private:
  const StateInfo& Lookup(const std::string& stateId) const;

  engine::Animator* animator_ = nullptr;
  std::unique_ptr<engine::AnimationGraph> graph_;
  std::unordered_map<std::string, StateInfo> lookupTable_;
};

}  // namespace CalMorren::Sembrolith
