/*
 * Plays named clips by advancing each enabled state's time and writing the sampled values to the
 * object's properties. Play enables one state, Update moves it on, and both output through Write,
 * as Sample does. Callers can enable several states through GetState or states(); these are
 * written in the order added, later ones over earlier ones.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {

void ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> added, std::string name) {
  if (!added) return;
  // Replacing resets the playback too, so a clip that was playing under this name stops.
  if (ClipAnimationState* state = GetState(name)) {
    *state = ClipAnimationState{std::move(name), std::move(added)};
    return;
  }
  // May move the states in memory, which makes pointers from GetState stale.
  states_.push_back(ClipAnimationState{std::move(name), std::move(added)});
}

std::shared_ptr<const AnimationClip> ClipAnimation::GetClip(std::string_view name) const {
  const auto it = std::ranges::find(states_, name, &ClipAnimationState::name);
  return it == states_.end() ? nullptr : it->clip;
}

ClipAnimationState* ClipAnimation::GetState(std::string_view name) {
  const auto it = std::ranges::find(states_, name, &ClipAnimationState::name);
  return it == states_.end() ? nullptr : &*it;
}

bool ClipAnimation::Play(std::string_view name) {
  ClipAnimationState* played = GetState(name);
  if (played == nullptr) {
    Log::Warning("ClipAnimation on " + gameObject().name() + ": no clip " + std::string(name));
    return false;
  }
  // Comes after the lookup, so an unknown name leaves the current clip playing. It also rewinds
  // the chosen state.
  Stop();
  played->enabled = true;
  played->weight = 1;
  Write(*played);
  return true;
}

void ClipAnimation::Stop() {
  for (ClipAnimationState& state : states_) {
    state.enabled = false;
    state.time = 0;
  }
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
  const auto it = std::ranges::find(states_, name, &ClipAnimationState::name);
  return it != states_.end() && it->enabled && (it->clip->isLooping() || it->time < it->length());
}

bool ClipAnimation::isPlaying() const {
  return std::ranges::any_of(states_, [this](const ClipAnimationState& state) { return IsPlaying(state.name); });
}

void ClipAnimation::Sample() {
  for (const ClipAnimationState& state : states_)
    if (state.enabled) Write(state);
}

void ClipAnimation::Start() {
  if (!playAutomatically || !clip) return;
  if (!GetClip(clip->name())) AddClip(clip, clip->name());
  Play(clip->name());
}

void ClipAnimation::Update() {
  const auto delta = static_cast<float>(PlayerLoop::Current().time().delta_time());
  for (ClipAnimationState& state : states_) {
    if (!state.enabled) continue;
    state.time += delta;
    // Written before the end check, so the final pose goes out: a 1-second clip at 0.98 with a
    // step of 0.05 is written at 1.03, then switched off and rewound.
    Write(state);
    // A finished clip holds its last pose and lets go.
    if (!state.clip->isLooping() && state.time >= state.length()) {
      state.enabled = false;
      state.time = 0;
    }
  }
}

void ClipAnimation::Write(const ClipAnimationState& state) {
  // Weight is only a switch here: 0.5 writes the full value, and 0 or less writes nothing.
  if (state.weight <= 0) return;
  state.clip->Sample(state.time, [this](const std::string& property, float value) {
    if (auto target = AnimatedProperty::Resolve(gameObject(), property)) target->set(value);
  });
}

}  // namespace engine
