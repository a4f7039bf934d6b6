/*
 * Builds the graph of layers, states and transitions that animators read. Transitions and
 * behaviours find their states by hashed name as they are added, so those states must be added
 * first. States are only appended, which keeps the indices stored in transitions valid.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

#include "engine/animation/animator_hash.h"

namespace engine {

int AnimatorLayer::FindState(int name_hash) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name_hash == name_hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::AddLayer(std::string name) {
  layers_.push_back(AnimatorLayer{std::move(name), {}, {}});
  return static_cast<int>(layers_.size()) - 1;
}

AnimatorLayer& AnimatorController::LayerAt(int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()))
    throw std::out_of_range("AnimatorController: no layer " + std::to_string(layer));
  return layers_[static_cast<std::size_t>(layer)];
}

void AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip) {
  AnimatorLayer& target = LayerAt(layer);
  const int hash = AnimatorHash(name);
  // Compares hashes, so two different names with the same hash are refused as well.
  if (target.FindState(hash) >= 0)
    throw std::invalid_argument("AnimatorController: layer " + target.name + " already has a state " + name);
  target.states.push_back(AnimatorState{std::move(name), hash, std::move(clip), {}});
}

int AnimatorController::StateIndex(const AnimatorLayer& layer, const std::string& name) {
  const int index = layer.FindState(AnimatorHash(name));
  if (index < 0) throw std::invalid_argument("AnimatorController: layer " + layer.name + " has no state " + name);
  return index;
}

void AnimatorController::AddTransition(int layer, const std::string& from, const std::string& to,
                                       const std::string& trigger) {
  AnimatorLayer& target = LayerAt(layer);
  auto state = [&](const std::string& name) { return StateIndex(target, name); };
  // An end transition is matched by comparing its from index with the current state, which is
  // never -1, so this one could never be taken.
  if (from.empty() && trigger.empty())
    throw std::invalid_argument("AnimatorController: a transition from any state needs a trigger");
  // Order matters: a layer takes the first transition that fits.
  target.transitions.push_back(
      AnimatorTransition{from.empty() ? -1 : state(from), state(to),
                         trigger.empty() ? std::nullopt : std::optional(AnimatorHash(trigger))});
}

// Animators make their instances when given the controller or copied, so a factory added later
// does not reach those already running it.
void AnimatorController::AddBehaviour(int layer, const std::string& state, StateMachineBehaviourFactory make) {
  AnimatorLayer& target = LayerAt(layer);
  target.states[static_cast<std::size_t>(StateIndex(target, state))].behaviours.push_back(std::move(make));
}

}  // namespace engine
