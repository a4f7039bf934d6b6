#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/game_object.h"

namespace engine {

const AnimationMixer::Input& AnimationMixer::At(int index) const {
  if (index < 0 || index >= inputCount()) throw std::out_of_range("AnimationMixer: no input " + std::to_string(index));
  return inputs_[static_cast<std::size_t>(index)];
}

void AnimationMixer::ConnectInput(int index, AnimationClipNode& node) {
  At(index);
  inputs_[static_cast<std::size_t>(index)].node = &node;
  changed_ = true;
}

AnimationClipNode* AnimationMixer::GetInput(int index) const { return At(index).node; }

void AnimationMixer::SetInputWeight(int index, float weight) {
  At(index);
  inputs_[static_cast<std::size_t>(index)].weight = weight;
}

float AnimationMixer::GetInputWeight(int index) const { return At(index).weight; }

AnimationMixer& AnimationGraph::CreateMixer(int inputCount) {
  return *mixers_.emplace_back(std::make_unique<AnimationMixer>(inputCount));
}

AnimationClipNode& AnimationGraph::CreateClipNode(std::shared_ptr<const AnimationClip> clip) {
  return *nodes_.emplace_back(std::make_unique<AnimationClipNode>(std::move(clip)));
}

void AnimationGraph::CreateOutput(std::string name, Animator& animator, AnimationMixer& source) {
  outputs_.push_back(Output{std::move(name), ObjectRef<Animator>(&animator), &source, {}, {}});
  source.changed_ = true;
}

void AnimationGraph::Bind(Output& output) {
  output.slots.clear();
  output.feeds.assign(output.source->inputs_.size(), {});
  std::vector<std::string> names;
  GameObject& root = output.animator->gameObject();
  for (std::size_t i = 0; i < output.source->inputs_.size(); ++i) {
    const AnimationClipNode* node = output.source->inputs_[i].node;
    if (node == nullptr || node->clip() == nullptr) continue;
    for (const FloatCurveBinding& binding : node->clip()->curves()) {
      auto at = std::ranges::find(names, binding.property);
      int slot = static_cast<int>(at - names.begin());
      if (at == names.end()) {
        auto property = AnimatedProperty::Resolve(root, binding.property);
        if (!property) {
          output.feeds[i].push_back(-1);
          continue;
        }
        names.push_back(binding.property);
        const float rest = property->get();
        output.slots.push_back(Slot{std::move(*property), rest, 0, 0});
        slot = static_cast<int>(output.slots.size()) - 1;
      }
      output.feeds[i].push_back(slot);
    }
  }
  output.source->changed_ = false;
}

void AnimationGraph::Write(Output& output) {
  for (Slot& slot : output.slots) slot.sum = slot.weight = 0;
  const auto& inputs = output.source->inputs_;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const float weight = inputs[i].weight;
    const AnimationClipNode* node = inputs[i].node;
    if (weight == 0 || node == nullptr || node->clip() == nullptr) continue;
    const AnimationClip& clip = *node->clip();
    const float t = clip.LocalTime(node->time());
    const auto& curves = clip.curves();
    for (std::size_t c = 0; c < curves.size() && c < output.feeds[i].size(); ++c) {
      const int slot = output.feeds[i][c];
      if (slot < 0) continue;
      output.slots[static_cast<std::size_t>(slot)].sum += weight * curves[c].curve.Evaluate(t);
      output.slots[static_cast<std::size_t>(slot)].weight += weight;
    }
  }
  for (Slot& slot : output.slots) slot.property.set(slot.sum + std::max(0.0f, 1 - slot.weight) * slot.rest);
}

void AnimationGraph::Evaluate(float /*deltaTime*/) {
  ++evaluations_;
  for (Output& output : outputs_) {
    if (!output.animator || !output.animator->enabled()) continue;
    if (output.source->changed_) Bind(output);
    Write(output);
  }
}

}  // namespace engine
