/*
 * Runs one layer's states: SetState swaps the current state for another, and Exit leaves the layer
 * even in the middle of a swap. Both are coroutines that share currentState_, previousState_,
 * switch_ and exit_, and Switch checks IsLeaving after its waits to learn that an Exit has begun.
 * Transitions reach the layer only through the subscriptions in listening_, which Listen rebuilds
 * for each new state.
 */
#include "flow/app_state_layer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/async/task_combinators.h"

namespace flow {

// The reference points into a vector, so adding another new state can invalidate it.
AppStateConnection& AppStateConnections::Add(const std::shared_ptr<AppState>& state) {
  if (!state) throw std::invalid_argument("a layer cannot hold a null state");
  for (auto& entry : entries_)
    if (entry.state == state) return entry;
  return entries_.emplace_back(AppStateConnection{state, {}});
}

const AppStateConnection* AppStateConnections::Find(const AppState* state) const {
  const auto it = std::ranges::find_if(entries_, [state](const auto& entry) { return entry.state.get() == state; });
  return it == entries_.end() ? nullptr : &*it;
}

AppStateLayer::AppStateLayer(std::shared_ptr<AppState> initialState, std::shared_ptr<AppStateConnections> connections,
                             std::string displayName)
    : initialState_(std::move(initialState)),
      connections_(std::move(connections)),
      displayName_(std::move(displayName)) {
  if (!initialState_ || !connections_) throw std::invalid_argument("AppStateLayer needs an initial state");
}

void AppStateLayer::Tick(float deltaTime) {
  // Either may change while ticking; hold both for this call.
  const auto previous = previousState_;
  const auto current = currentState_;
  if (previous) previous->Tick(deltaTime);
  if (current) current->Tick(deltaTime);
}

// Replaces all subscriptions with those of `state`; a state without an entry leaves the layer
// listening to nothing.
void AppStateLayer::Listen(const AppState* state) {
  listening_.clear();
  const AppStateConnection* connection = connections_->Find(state);
  if (connection == nullptr) return;
  for (const auto& transition : connection->transitions)
    listening_.push_back(transition->Requested.Subscribe(
        [this](const std::shared_ptr<AppState>& destination) { OnTransitionRequested(destination); }));
}

bool AppStateLayer::IsSwitching() const { return IsLeaving() || (switch_ && !switch_->IsCompleted()); }

engine::Task<> AppStateLayer::SetState(std::shared_ptr<AppState> state) {
  if (state == currentState_) co_return;
  // Kept in a member so that Exit can wait for it. Enter stays outside, so IsSwitching is already
  // false while the new state enters.
  switch_ = Switch(state);
  co_await *switch_;
  // An Exit of the layer stopped the switch.
  if (currentState_ != state) co_return;
  co_await state->Enter();
}

// If Exit arrives during old->Exit, the new state is never loaded and only the old one is
// unloaded. If it arrives during Load, both are unloaded here and currentState_ ends null, so
// Leave finds nothing left to exit.
engine::Task<> AppStateLayer::Switch(std::shared_ptr<AppState> state) {
  const auto old = currentState_;
  if (old) {
    listening_.clear();
    co_await old->Exit();
  }
  if (!IsLeaving()) {
    co_await state->Load();
    // From here until the old state is unloaded, Tick reaches both states.
    previousState_ = old;
    currentState_ = state;
  }
  if (old) co_await old->Unload();
  previousState_.reset();
  if (!IsLeaving()) {
    Listen(state.get());
    co_return;
  }
  // Loaded but never entered: it only needs unloading.
  if (std::exchange(currentState_, nullptr) == state) co_await state->Unload();
}

engine::Task<> AppStateLayer::Exit() {
  exit_ = Leave();
  return *exit_;
}

engine::Task<> AppStateLayer::Leave() {
  // The switch stops at the end of its step; whoever awaits it hears of a
  // fault, and the layer is left all the same.
  if (switch_ && !switch_->IsCompleted()) co_await engine::WhenAny({*switch_});
  // Read only after the wait, since the switch may have changed or cleared it.
  const auto current = currentState_;
  if (current) {
    listening_.clear();
    co_await current->Exit();
    co_await current->Unload();
  }
  currentState_.reset();
  previousState_.reset();
}

void AppStateLayer::Suspend() {
  if (currentState_) currentState_->Suspend();
}

void AppStateLayer::Resume() {
  if (currentState_) currentState_->Resume();
}

void AppStateLayer::OnTransitionRequested(const std::shared_ptr<AppState>& destination) {
  if (!TransitionRequested.Empty()) TransitionRequested.Raise(destination);
}

}  // namespace flow
