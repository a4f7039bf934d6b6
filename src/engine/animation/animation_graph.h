#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/runtime/object_ref.h"

namespace engine {

// A clip in a graph, at a time set by its owner.
class AnimationClipNode {
 public:
  explicit AnimationClipNode(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}
  [[nodiscard]] const AnimationClip* clip() const { return clip_.get(); }
  [[nodiscard]] float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  [[nodiscard]] float length() const { return clip_ ? clip_->length() : 0.0f; }

 private:
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;
};

// Blends its inputs by their weights.
class AnimationMixer {
 public:
  explicit AnimationMixer(int inputCount) : inputs_(static_cast<std::size_t>(inputCount)) {}
  [[nodiscard]] int inputCount() const { return static_cast<int>(inputs_.size()); }
  // Throws std::out_of_range for an index outside the inputs.
  void ConnectInput(int index, AnimationClipNode& node);
  [[nodiscard]] AnimationClipNode* GetInput(int index) const;
  void SetInputWeight(int index, float weight);
  [[nodiscard]] float GetInputWeight(int index) const;

 private:
  friend class AnimationGraph;
  struct Input {
    AnimationClipNode* node = nullptr;
    float weight = 0;
  };
  const Input& At(int index) const;
  std::vector<Input> inputs_;
  bool changed_ = true;  // inputs were connected since the bindings were made
};

// A graph of mixers over clip nodes, evaluated only when asked (manual time
// update): Evaluate writes each output's blend to its animator's object.
// A property's value is the weighted sum of the clips that drive it, plus
// the value it had when first bound for whatever weight is missing to 1.
// Outputs whose animator is off or gone are skipped.
class AnimationGraph {
 public:
  explicit AnimationGraph(std::string name) : name_(std::move(name)) {}
  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  AnimationMixer& CreateMixer(int inputCount);
  AnimationClipNode& CreateClipNode(std::shared_ptr<const AnimationClip> clip);
  // An output named `name` that writes the mixer's blend through `animator`.
  void CreateOutput(std::string name, Animator& animator, AnimationMixer& source);
  [[nodiscard]] int outputCount() const { return static_cast<int>(outputs_.size()); }

  void Evaluate(float deltaTime);
  // How many times Evaluate ran (for tests and tools).
  [[nodiscard]] int evaluationCount() const { return evaluations_; }

 private:
  struct Slot {
    AnimatedProperty property;
    float rest = 0;
    float sum = 0;
    float weight = 0;
  };
  struct Output {
    std::string name;
    ObjectRef<Animator> animator;
    AnimationMixer* source;
    std::vector<Slot> slots;
    // Per mixer input, per curve of its clip: the slot it feeds (-1: none).
    std::vector<std::vector<int>> feeds;
  };
  static void Bind(Output& output);
  static void Write(Output& output);

  std::string name_;
  std::vector<std::unique_ptr<AnimationMixer>> mixers_;
  std::vector<std::unique_ptr<AnimationClipNode>> nodes_;
  std::vector<Output> outputs_;
  int evaluations_ = 0;
};

}  // namespace engine
