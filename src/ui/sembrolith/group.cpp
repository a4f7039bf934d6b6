/*
 * Each state's clip feeds one mixer input, and states, nodes and inputs share the same index.
 * Initialize builds that wiring and must run before ticking, weighting or queueing transitions.
 * Tick then moves the clip times and afterwards runs the transition queue. The state list must
 * keep its size and storage once wired, since states are found by address.
 */
#include "ui/sembrolith/group.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/runtime/game_object.h"
#include "ui/sembrolith/sembrolith_log.h"

namespace CalMorren::Sembrolith {
namespace {

bool Approximately(float a, float b) {
  // The tolerance is relative, with a tiny floor so that two values at zero still compare equal.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

}  // namespace

void Group::Initialize(engine::AnimationGraph& graph, engine::Animator& animator) {
  sequencer_ = std::make_unique<Sequencer>();
  mixer_ = &graph.CreateMixer(static_cast<int>(states.size()));
  graph.CreateOutput("Visual State", animator, *mixer_);
  nodes_.clear();
  for (std::size_t i = 0; i < states.size(); ++i) {
    const auto& clip = states[i].animationClip;
    if (clip && clip->isLegacy())
      Logger::LogError("AnimationClip '" + clip->name() + "' assigned to VisualObject '" +
                       animator.gameObject().name() +
                       "' is marked as Legacy. This is not supported in Sembrolith. Please uncheck 'Legacy' in the "
                       "AnimationClip's debug inspector.");
    engine::AnimationClipNode& node = graph.CreateClipNode(clip);
    mixer_->ConnectInput(static_cast<int>(i), node);
    nodes_.push_back(&node);
  }
}

int Group::IndexOf(const State& state) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (&states[i] == &state) return static_cast<int>(i);
  throw std::invalid_argument("state \"" + state.id + "\" is not in this group");
}

void Group::Tick(const TickInfo& info, bool& isActive) {
  // Read before the queue runs, so a transition that ends in this tick still counts as activity.
  isActive = HasPendingTransitions();
  for (std::size_t i = 0; i < states.size(); ++i) {
    State& state = states[i];
    engine::AnimationClipNode& node = *nodes_[i];
    const float len = node.length();
    float t = node.time() + (state.reversePlayback ? -info.DeltaTime : info.DeltaTime);
    if (len > 0) {
      switch (state.playbackMode) {
        case PlaybackMode::Hold: t = std::clamp(t, 0.0f, len); break;
        case PlaybackMode::Loop:
          if (t > len) {
            t = std::fmod(t, len);
            node.SetTime(t);
          } else if (t < 0) {
            // Wraps backwards: with length 2, a time of -0.5 becomes 1.5.
            t = len - std::fmod(-t, len);
          }
          break;
        case PlaybackMode::PingPong:
          if (t > len) {
            state.reversePlayback = true;
            // Reflects the excess and turns around: with length 2, a time of 2.5 becomes 1.5, now
            // playing in reverse.
            t = len - std::fmod(t, len);
          } else if (t < 0) {
            state.reversePlayback = false;
            t = std::fmod(-t, len);
          }
          break;
      }
      if (!Approximately(t, state.Time)) isActive = true;
    }
    node.SetTime(t);
    state.Time = t;
  }
  sequencer_->Tick(info);
}

void Group::SetTransition(std::shared_ptr<Transition> transition, bool interrupt) {
  if (interrupt) sequencer_->Clear();
  sequencer_->Add(std::move(transition));
}

void Group::SetWeight(State& target, float value) {
  const int index = IndexOf(target);
  if (!isUnlinked) {
    float sum = 0;
    for (std::size_t i = 0; i < states.size(); ++i)
      if (static_cast<int>(i) != index) sum += states[i].Weight;
    // If the others are all at 0 there is nothing to scale, and the division is avoided.
    if (sum != 0) {
      for (std::size_t i = 0; i < states.size(); ++i) {
        if (static_cast<int>(i) == index) continue;
        // Keeps the others' proportions: with weights 0.2, 0.3 and 0.5, setting the last to 0.6
        // scales the rest by 0.4 / 0.5, to 0.16 and 0.24.
        states[i].Weight *= (1 - value) / sum;
        mixer_->SetInputWeight(static_cast<int>(i), states[i].Weight);
      }
    }
  }
  target.Weight = value;
  mixer_->SetInputWeight(index, value);
}

void Group::SetAnimationTime(State& target, float normalizedTime) {
  engine::AnimationClipNode& node = *nodes_[static_cast<std::size_t>(IndexOf(target))];
  node.SetTime(std::clamp(normalizedTime, 0.0f, 1.0f) * node.length());
}

float Group::GetAnimationLength(const State& target) const {
  return nodes_[static_cast<std::size_t>(IndexOf(target))]->length();
}

float Group::GetAnimationTime(const State& target) const {
  const engine::AnimationClipNode& node = *nodes_[static_cast<std::size_t>(IndexOf(target))];
  return node.length() > 0 ? node.time() / node.length() : 0.0f;
}

float Group::GetAnimationTimeRelative(const State& target) const {
  const engine::AnimationClipNode& node = *nodes_[static_cast<std::size_t>(IndexOf(target))];
  // At the exact end of a clip this gives 0, where GetAnimationTime gives 1.
  return node.length() > 0 ? std::fmod(node.time(), node.length()) / node.length() : 0.0f;
}

}  // namespace CalMorren::Sembrolith
