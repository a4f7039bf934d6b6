/*
 * Keeps the shared list of tweens and sequences, steps them from the loop's Tweens phase and kills
 * them by target and id. Add puts a core in the list and counts it, growing the capacities when a
 * count passes its limit. Cores marked killed leave the list at the end of a pass, or at the end
 * of a kill made outside one.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

TweenManager::TweenManager(PlayerLoop& loop)
    : loop_(loop), handler_(loop.Add(LoopPhase::Tweens, [this] { Update(); })) {
  cores_.reserve(static_cast<std::size_t>(tween_capacity_ + sequence_capacity_));
}

TweenManager::~TweenManager() {
  loop_.Remove(handler_);
  // The loop is going away: tweens still alive end silently, since their
  // callbacks may reach objects that are gone.
  for (const auto& core : cores_) {
    // A handle may outlive the manager, so the core must not keep a pointer to it.
    core->manager_ = nullptr;
    core->killed_ = true;
    core->end_listeners_.clear();
  }
}

void TweenManager::SetCapacity(int tweens, int sequences) {
  tween_capacity_ = std::max(tweens, 1);
  sequence_capacity_ = std::max(sequences, 1);
  // Lets the next overflow log again.
  warned_ = false;
  cores_.reserve(static_cast<std::size_t>(tween_capacity_ + sequence_capacity_));
}

void TweenManager::set_default_ease(Ease ease) {
  if (ease == Ease::Unset || ease == Ease::Custom) {
    Log::Warning(fmt::format("Tweens: {} cannot be the default ease", ToString(ease)));
    return;
  }
  default_ease_ = ease;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  core->manager_ = this;
  (core->is_sequence() ? live_sequences_ : live_tweens_) += 1;
  cores_.push_back(std::move(core));
  if (live_tweens_ > tween_capacity_ || live_sequences_ > sequence_capacity_) Grow();
}

void TweenManager::Grow() {
  if (!warned_) {
    warned_ = true;
    Log::Warning(fmt::format(
        "Tweens: more than the capacity of {} tweens and {} sequences are alive ({} and {}); the capacity grows",
        tween_capacity_, sequence_capacity_, live_tweens_, live_sequences_));
  }
  // Both capacities are raised, whichever one overflowed: with 401 tweens and 150 sequences alive
  // against 400 and 200, they become 802 and 300. A capacity never shrinks here.
  tween_capacity_ = std::max(tween_capacity_, live_tweens_ * 2);
  sequence_capacity_ = std::max(sequence_capacity_, live_sequences_ * 2);
  cores_.reserve(static_cast<std::size_t>(tween_capacity_ + sequence_capacity_));
}

void TweenManager::Forget(const detail::TweenCore& core) { (core.is_sequence() ? live_sequences_ : live_tweens_) -= 1; }

void TweenManager::Update() {
  const Time& time = loop_.time();
  // While this is set, KillWhere leaves killed cores in the list, so the indices and the count
  // stay right when a kill happens during the pass.
  updating_ = true;
  // Tweens added during the pass wait for the next frame; the list only
  // grows here, so the raw pointers stay valid.
  const std::size_t count = cores_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenCore* core = cores_[i].get();
    if (core->killed_ || core->nested_) continue;
    core->Advance(core->ignore_time_scale ? time.unscaled_delta_time() : time.delta_time());
  }
  updating_ = false;
  std::erase_if(cores_, [](const auto& core) { return core->killed_; });
}

template <class Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
  // Matches are gathered with shared ownership before the first kill, so the walk over cores_ is
  // finished and the cores stay alive if a kill changes the list.
  std::vector<std::shared_ptr<detail::TweenCore>> matches;
  for (const auto& core : cores_)
    if (!core->killed_ && !core->nested_ && match(*core)) matches.push_back(core);
  for (const auto& core : matches) core->Kill(complete);
  if (!updating_) std::erase_if(cores_, [](const auto& core) { return core->killed_; });
  return static_cast<int>(matches.size());
}

int TweenManager::Kill(const void* target, const TweenId& id, bool complete) {
  return KillWhere([&](const detail::TweenCore& core) { return core.target == target && core.id == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  return KillWhere([&](const detail::TweenCore& core) { return core.target == target; }, complete);
}

}  // namespace engine::tween
