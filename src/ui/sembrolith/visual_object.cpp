/*
 * Turns authored entries into transitions on the queue of the group that holds their state, and
 * evaluates the animation graph from the result. Initialize comes first, as it builds the graph
 * and the id table the Add methods search. An entry's Queue calls the matching Add method, Tick
 * advances the groups, and Skip drains them ahead of time. The table points into groups and their
 * states, so neither list may be resized after Initialize.
 */
#include "ui/sembrolith/visual_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/game_object.h"
#include "ui/sembrolith/sembrolith_log.h"

namespace CalMorren::Sembrolith {
namespace {
// A skip that keeps finding work (a step that re-queues itself) ends here.
constexpr int kMaxSkipSteps = 10000;
}  // namespace

void VisualObject::Initialize() {
  animator_ = GetComponent<engine::Animator>();
  if (animator_ == nullptr) animator_ = &gameObject().AddComponent<engine::Animator>();
  graph_ = std::make_unique<engine::AnimationGraph>(gameObject().name());
  // A second call must start from an empty table, or the ids of the first would count as used
  // twice.
  lookupTable_.clear();
  for (Group& group : groups) {
    group.Initialize(*graph_, *animator_);
    for (State& state : group.states)
      if (!lookupTable_.emplace(state.id, StateInfo{&group, &state}).second)
        throw std::invalid_argument("VisualObject '" + gameObject().name() + "': the state id '" + state.id +
                                    "' is used twice");
    if (group.states.empty())
      throw std::out_of_range("VisualObject '" + gameObject().name() + "': a group has no states");
    TransitionDataCrossFade reset(group.states.front().id, TransitionSettingsCrossFade{});
    // A fade of no length completes in its Start, with the group's first state at full weight.
    reset.settings.duration = 0;
    AddTransitionCrossFade(reset, true, true);
  }
  // Applies the first states without moving time on. On an inactive object Tick returns at once,
  // and this is left to a later tick.
  Tick(TickInfo{0, false});
}

void VisualObject::Tick(const TickInfo& info) {
  if (!isActiveAndEnabled() || !graph_) return;
  // Starting from the flag lets a forced update evaluate the graph even when no group reports
  // activity.
  bool update = ForceAnimatorUpdate;
  for (Group& group : groups) {
    bool active = false;
    // Called outside the || below, so every group advances even after one has reported activity.
    // The skipping flag is always false here; groups see it set only through Skip.
    group.Tick(TickInfo{info.DeltaTime, false}, active);
    update = update || active;
  }
  if (update) {
    animator_->set_enabled(true);
    graph_->Evaluate(info.DeltaTime);
  } else if (!ForceAnimatorUpdate) {
    animator_->set_enabled(false);
  }
  ForceAnimatorUpdate = false;
}

void VisualObject::Skip() {
  for (Group& group : groups) {
    int steps = 0;
    // One step may need several rounds: a wait of 300 seconds completes on the third, at 360. The
    // limit counts for each group separately.
    while (group.HasPendingTransitions() && ++steps <= kMaxSkipSteps) {
      bool active = false;
      group.Tick(TickInfo{120, true}, active);
    }
  }
  // The loop moves weights and clip times but does not evaluate the graph, so the next Tick is
  // made to do it.
  ForceAnimatorUpdate = true;
}

// The reference points into the table and is valid until the next Initialize clears it.
const VisualObject::StateInfo& VisualObject::Lookup(const std::string& stateId) const {
  const auto it = lookupTable_.find(stateId);
  if (it == lookupTable_.end()) throw std::out_of_range("VisualObject '" + name() + "' has no state '" + stateId + "'");
  return it->second;
}

void VisualObject::AddTransitionCrossFade(const TransitionDataCrossFade& data, bool instant, bool interrupt) {
  const StateInfo& info = Lookup(data.Id());
  const TransitionSettingsCrossFade& settings = data.GetSettings();
  // An instant fade is still queued, with no duration, so without interrupt it keeps its place in
  // the order. The transition takes its values from the settings now, and later changes to a
  // shared asset affect only fades queued after them.
  const float duration = instant ? 0 : settings.duration;
  if (settings.mode == TransitionSettingsCrossFade::Mode::AnimationCurve)
    info.group->SetTransition(std::make_shared<TransitionCrossFade>(*info.group, *info.state, duration,
                                                                    settings.animationCurve, settings.restartAnimation),
                              interrupt);
  else
    info.group->SetTransition(std::make_shared<TransitionCrossFade>(*info.group, *info.state, duration,
                                                                    settings.easeType, settings.restartAnimation),
                              interrupt);
}

// One-shots, like waits, ignore instant and take their full time even in an instant play; Skip is
// the way to hurry them.
void VisualObject::AddTransitionOneShot(const TransitionDataOneShot& data, bool /*instant*/, bool interrupt) {
  const StateInfo& info = Lookup(data.Id());
  info.group->SetTransition(std::make_shared<TransitionOneShot>(*info.group, *info.state, data.GetSettings().exitTime),
                            interrupt);
}

void VisualObject::AddWait(const TransitionDataWait& data, bool /*instant*/, bool interrupt) {
  const StateInfo& info = Lookup(data.Id());
  info.group->SetTransition(std::make_shared<TransitionWait>(data.GetSettings().duration), interrupt);
}

void VisualObject::AddCallback(const TransitionCallback::Data& data, bool interrupt) {
  const StateInfo& info = Lookup(data.Id());
  info.group->SetTransition(std::make_shared<TransitionCallback>(data.Callback()), interrupt);
}

// Unlike Lookup, an unknown id does not throw: both outputs become null and the result is false.
bool VisualObject::TryGetState(const std::string& stateId, State*& state, Group*& group) {
  const auto it = lookupTable_.find(stateId);
  state = it == lookupTable_.end() ? nullptr : it->second.state;
  group = it == lookupTable_.end() ? nullptr : it->second.group;
  return state != nullptr;
}

// Appends to what the caller passes in and leaves out clips already there, so one list can gather
// the clips of several objects. States without a clip add nothing.
void VisualObject::GetAnimationClips(std::vector<std::shared_ptr<const engine::AnimationClip>>& clips) const {
  for (const Group& group : groups)
    for (const State& state : group.states)
      if (state.animationClip && std::ranges::find(clips, state.animationClip) == clips.end())
        clips.push_back(state.animationClip);
}

void TransitionDataCrossFade::Queue(VisualObject& visualObject, bool instant) const {
  visualObject.AddTransitionCrossFade(*this, instant, false);
}

void TransitionDataOneShot::Queue(VisualObject& visualObject, bool /*instant*/) const {
  visualObject.AddTransitionOneShot(*this, false, false);
}

void TransitionDataWait::Queue(VisualObject& visualObject, bool /*instant*/) const {
  visualObject.AddWait(*this, false, false);
}

// The callbacks are copied into the queued step, so it can still run them after the entry has
// changed or gone.
void TransitionDataUnityEvent::Queue(VisualObject& visualObject, bool /*instant*/) const {
  visualObject.AddCallback(TransitionCallback::Data(id,
                                                    [callbacks = settings.unityEvent] {
                                                      for (const auto& callback : callbacks)
                                                        if (callback) callback();
                                                    }),
                           false);
}

}  // namespace CalMorren::Sembrolith
