#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"

namespace engine {

// A state plays its clip (none: a still state of length 0).
struct AnimatorState {
  std::string name;
  int name_hash = 0;
  std::shared_ptr<const AnimationClip> clip;
  std::vector<StateMachineBehaviourFactory> behaviours;

  [[nodiscard]] float length() const { return clip ? clip->length() : 0.0f; }
  [[nodiscard]] bool loop() const { return clip && clip->isLooping(); }
};

// Moves a layer from `from` (-1: from any state) to `to` when the trigger
// is set, or, with no trigger, once `from` has played to its end.
struct AnimatorTransition {
  int from = -1;
  int to = 0;
  std::optional<int> trigger_hash;
};

// Layers are evaluated in order, later ones writing over earlier ones.
struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;  // the first is where the layer starts
  std::vector<AnimatorTransition> transitions;

  // The index of the state with that name id, or -1.
  [[nodiscard]] int FindState(int name_hash) const;
};

// The authored graph an Animator runs, shared by every animator using it:
// layers of named states with their clips, and the transitions between them.
class AnimatorController {
 public:
  // Returns the new layer's index.
  int AddLayer(std::string name);
  // The first state added to a layer is its starting state. Throws
  // std::out_of_range for an unknown layer, std::invalid_argument for a
  // name the layer already has.
  void AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
  // `from` empty: from any state. `trigger` empty: when `from` ends (then
  // `from` must be named). Throws std::invalid_argument for an unknown state.
  void AddTransition(int layer, const std::string& from, const std::string& to, const std::string& trigger = {});
  // Every animator running the graph makes one behaviour with `make` for
  // the state. Throws std::invalid_argument for an unknown state.
  void AddBehaviour(int layer, const std::string& state, StateMachineBehaviourFactory make);

  [[nodiscard]] const std::vector<AnimatorLayer>& layers() const { return layers_; }

 private:
  AnimatorLayer& LayerAt(int layer);
  static int StateIndex(const AnimatorLayer& layer, const std::string& name);

  std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
