/*
 * Steps a controller's layers through their states and passes the sampled clip values to bound
 * setters. The controller is shared and only read here; each animator has its own layer states and
 * times, pending triggers, setters and behaviours. Update feeds the frame's delta to Advance,
 * which lets each layer change state and then writes values once. Play and both kinds of
 * transition go through Enter, so behaviours hear of each such change.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {

// Each copy makes its own behaviours from the controller's factories, since they are held by
// unique_ptr. Playback positions and pending triggers carry over.
Animator::Animator(const Animator& other)
    : ComponentBase(other), controller_(other.controller_), layers_(other.layers_), triggers_(other.triggers_) {
  MakeBehaviours();
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // A null controller leaves zero layers, so loops over layerCount() do nothing and LayerAt throws
  // before it touches the pointer.
  layers_.assign(controller_ ? controller_->layers().size() : 0, LayerPlayback{});
  triggers_.clear();
  MakeBehaviours();
}

void Animator::MakeBehaviours() {
  behaviours_.clear();
  if (!controller_) return;
  for (int layer = 0; layer < layerCount(); ++layer) {
    const auto& states = LayerAt(layer).states;
    for (std::size_t state = 0; state < states.size(); ++state)
      for (const auto& make : states[state].behaviours)
        behaviours_.push_back(BehaviourInstance{layer, static_cast<int>(state), make()});
  }
}

void Animator::NotifyBehaviours(int layer, bool entered) {
  if (behaviours_.empty()) return;
  const AnimatorStateInfo info = GetCurrentStateInfo(layer);
  const int state = layers_[static_cast<std::size_t>(layer)].state;
  for (const auto& behaviour : behaviours_) {
    if (behaviour.layer != layer || behaviour.state != state || !behaviour.instance) continue;
    if (entered)
      behaviour.instance->OnStateEnter(*this, info, layer);
    else
      behaviour.instance->OnStateExit(*this, info, layer);
  }
}

void Animator::BindFloat(std::string property, std::function<void(float)> setter) {
  for (auto& [name, bound] : bindings_) {
    if (name == property) {
      bound = std::move(setter);
      return;
    }
  }
  bindings_.emplace_back(std::move(property), std::move(setter));
}

void Animator::SetTrigger(int id) {
  if (!IsTriggerSet(id)) triggers_.push_back(id);
}

void Animator::ResetTrigger(int id) { std::erase(triggers_, id); }

bool Animator::IsTriggerSet(int id) const { return std::ranges::find(triggers_, id) != triggers_.end(); }

const AnimatorLayer& Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= layerCount()) throw std::out_of_range("Animator: no layer " + std::to_string(layer));
  return controller_->layers()[static_cast<std::size_t>(layer)];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!TryPlay(AnimatorHash(state), layer, normalizedTime)) WarnNoState(std::string(state), layer);
}

void Animator::Play(int state_hash, int layer, float normalizedTime) {
  if (!TryPlay(state_hash, layer, normalizedTime)) WarnNoState("#" + std::to_string(state_hash), layer);
}

// An out-of-range layer matches nothing and gives false instead of throwing, as only indices
// within layerCount() reach LayerAt.
bool Animator::TryPlay(int state_hash, int layer, float normalizedTime) {
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const AnimatorLayer& target = LayerAt(i);
    const int state = target.FindState(state_hash);
    if (state < 0) continue;
    // A normalizedTime of 0.5 on a 2-second state enters it at 1 second.
    Enter(i, state, normalizedTime * target.states[static_cast<std::size_t>(state)].length());
    // Writes every layer, not just the moved one, so later layers still write over earlier ones.
    WriteValues();
    return true;
  }
  return false;
}

void Animator::WarnNoState(const std::string& state, int layer) const {
  Log::Warning("Animator on " + gameObject().name() + ": no state " + state +
               (layer >= 0 ? " on layer " + std::to_string(layer) : std::string(" on any layer")));
}

// The exit call must come before the assignment, because NotifyBehaviours reads the layer's
// current state to pick which behaviours to tell. Replaying the current state also sends an exit
// and an enter.
void Animator::Enter(int layer, int state, float time) {
  NotifyBehaviours(layer, false);
  layers_[static_cast<std::size_t>(layer)] = LayerPlayback{state, time};
  NotifyBehaviours(layer, true);
}

void Animator::TakeTriggeredTransition(int layer) {
  const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  for (const AnimatorTransition& transition : LayerAt(layer).transitions) {
    if (!transition.trigger_hash || !IsTriggerSet(*transition.trigger_hash)) continue;
    if (transition.from >= 0 && transition.from != playback.state) continue;
    // Used up before Enter, so a trigger set again by a behaviour during the change stays pending.
    // Later layers in the same Advance no longer see this one.
    ResetTrigger(*transition.trigger_hash);
    Enter(layer, transition.to, 0);
    return;
  }
}

void Animator::TakeEndTransition(int layer) {
  const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  const AnimatorLayer& graph = LayerAt(layer);
  if (playback.time < graph.states[static_cast<std::size_t>(playback.state)].length()) return;
  for (const AnimatorTransition& transition : graph.transitions) {
    if (transition.trigger_hash || transition.from != playback.state) continue;
    // Time past the end is dropped: at 0.95 of a 1-second state, a step of 0.1 starts the next
    // state at 0, not 0.05. Taking one transition per step also keeps a ring of zero-length states
    // from spinning.
    Enter(layer, transition.to, 0);
    return;
  }
}

void Animator::Advance(float seconds) {
  for (int layer = 0; layer < layerCount(); ++layer) {
    if (LayerAt(layer).states.empty()) continue;
    // Triggers go first, so a state entered by one gets the whole step's time.
    TakeTriggeredTransition(layer);
    layers_[static_cast<std::size_t>(layer)].time += seconds;
    TakeEndTransition(layer);
  }
  WriteValues();
}

void Animator::Update() { Advance(static_cast<float>(PlayerLoop::Current().time().delta_time())); }

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  const AnimatorLayer& graph = LayerAt(layer);
  const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  if (graph.states.empty()) return {};
  const AnimatorState& state = graph.states[static_cast<std::size_t>(playback.state)];
  const float length = state.length();
  return {state.name, state.name_hash, length > 0 ? playback.time / length : 0.0f, length, state.loop()};
}

void Animator::WriteValues() const {
  if (bindings_.empty()) return;
  for (int layer = 0; layer < layerCount(); ++layer) {
    const AnimatorLayer& graph = LayerAt(layer);
    if (graph.states.empty()) continue;
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& state = graph.states[static_cast<std::size_t>(playback.state)];
    if (!state.clip) continue;
    // The time is passed on unwrapped, even beyond the state's length. Properties without a setter
    // are skipped.
    state.clip->Sample(playback.time, [&](const std::string& property, float value) {
      for (const auto& [name, setter] : bindings_)
        if (name == property && setter) setter(value);
    });
  }
}

}  // namespace engine
