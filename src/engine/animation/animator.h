#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_hash.h"
#include "engine/runtime/component.h"

namespace engine {

// Where a layer's current state is.
struct AnimatorStateInfo {
  std::string name;
  int nameHash = 0;
  // Seconds played over the state's length (0 for a state of length 0); it
  // passes 1 as a state plays on past its end.
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;

  [[nodiscard]] bool IsName(std::string_view state) const { return nameHash == AnimatorHash(state); }
};

// Runs an AnimatorController: each layer sits in one state, whose clip
// writes the bound float properties. Each frame (LoopPhase::Update, scaled
// time) the layers take a transition whose trigger is set (using the
// trigger up), advance, then take an end-of-state transition if their state
// has played to its end. A trigger no transition takes stays set until one
// does or it is reset. Copies keep the controller and settings but not the
// bindings, which point at the original's objects.
class Animator : public ComponentBase<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& other);

  [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Puts every layer in its starting state.
  void set_controller(std::shared_ptr<const AnimatorController> controller);
  [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }

  // Clips write `property` through `setter` (replacing an earlier binding).
  void BindFloat(std::string property, std::function<void(float)> setter);

  void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
  void ResetTrigger(int id);
  [[nodiscard]] bool IsTriggerSet(int id) const;

  // Moves `layer` (-1: the first layer that has the state) to the state at
  // once, `normalizedTime` of the way through (1: at its end), and writes
  // its values. An unknown state or layer is logged as a warning.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void Play(int state_hash, int layer = -1, float normalizedTime = 0);
  // Advances every layer by `seconds` now, as a frame would.
  void Advance(float seconds);

  // Throws std::out_of_range for an unknown layer.
  [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo(int layer) const;

  // This animator's own behaviours of type T, in graph order (layers, then
  // states, then as added).
  template <typename T>
  [[nodiscard]] std::vector<T*> GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& behaviour : behaviours_)
      if (auto* typed = dynamic_cast<T*>(behaviour.instance.get())) found.push_back(typed);
    return found;
  }

 protected:
  void Update() override;

 private:
  struct LayerPlayback {
    int state = 0;
    float time = 0;  // seconds in the state
  };

  [[nodiscard]] const AnimatorLayer& LayerAt(int layer) const;
  bool TryPlay(int state_hash, int layer, float normalizedTime);
  void WarnNoState(const std::string& state, int layer) const;
  void Enter(int layer, int state, float time);
  void TakeTriggeredTransition(int layer);
  void TakeEndTransition(int layer);
  void WriteValues() const;
  void MakeBehaviours();
  // Tells the behaviours of `layer`'s current state it is entered or left.
  void NotifyBehaviours(int layer, bool entered);

  struct BehaviourInstance {
    int layer;
    int state;
    std::unique_ptr<StateMachineBehaviour> instance;
  };

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerPlayback> layers_;
  std::vector<int> triggers_;
  std::vector<std::pair<std::string, std::function<void(float)>>> bindings_;
  std::vector<BehaviourInstance> behaviours_;
};

}  // namespace engine
