/*
 * Moves an application between states by switching inside a layer, pushing a layer or popping one.
 * A fired trigger ends in OnTransitionRequested, which fills a single pending slot; Tick empties
 * the slot and hands the destination to SetState, which chooses between the three moves. PushLayer
 * in turn calls SetState to enter the new layer's initial state. A layer being popped stays on the
 * stack, marked as exiting, until its awaited exit is done, and the lookups for the current layer
 * or a state's active holder pass over it.
 */
#include "flow/app_state_machine.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "foundation/logger_factory.h"

namespace flow {
namespace {
constexpr std::string_view kStateNotFound = "Failed to set state. This state was not found in any layer.";
}

AppStateMachine::AppStateMachine()
    : logger_(Calmorren::Logging::LoggerFactory::Default().GetLogger<AppStateMachine>({})) {}

AppStateMachine::~AppStateMachine() = default;

// One shared instance, recognised in SetState by pointer, so another AppStateNone object does not
// mean "leave the layer".
const std::shared_ptr<AppState>& AppStateMachine::Exit() {
  static const std::shared_ptr<AppState> sentinel = std::make_shared<AppStateNone>();
  return sentinel;
}

void AppStateMachine::LogError(std::string_view message) const {
  if (auto* handler = logger_->Error()) handler->Log(message);
}

// With [A, B exiting] this gives A. The pointer goes into activeLayers_, so a push or an erase
// invalidates it; do not keep it across a co_await.
AppStateMachine::ActiveLayer* AppStateMachine::Top() {
  for (auto it = activeLayers_.rbegin(); it != activeLayers_.rend(); ++it)
    if (!it->exiting) return &*it;
  return nullptr;
}

const AppStateMachine::ActiveLayer* AppStateMachine::Top() const { return const_cast<AppStateMachine*>(this)->Top(); }

AppStateLayer* AppStateMachine::CurrentLayer() const {
  const ActiveLayer* top = Top();
  return top ? top->layer.get() : nullptr;
}

AppState* AppStateMachine::CurrentState() const {
  const AppStateLayer* layer = CurrentLayer();
  return layer ? layer->CurrentState() : nullptr;
}

bool AppStateMachine::IsRequestRunning() const { return request_ && !request_->IsCompleted(); }

bool AppStateMachine::IsAnyLayerSwitching() const {
  return std::ranges::any_of(activeLayers_, [](const ActiveLayer& entry) { return entry.layer->IsSwitching(); });
}

// Also true while a request's Enter is still awaiting, which Tick does not wait for.
bool AppStateMachine::IsTransitionInProgress() const {
  return IsRequestRunning() || (process_ && !process_->IsCompleted());
}

std::vector<AppStateLayer*> AppStateMachine::ActiveLayers() const {
  std::vector<AppStateLayer*> out;
  for (const auto& entry : activeLayers_) out.push_back(entry.layer.get());
  return out;
}

void AppStateMachine::AddLayers(std::initializer_list<std::shared_ptr<AppStateLayer>> layers) {
  // AddLayers({A, B, C}) on an empty registry stores C, B, A, so Start pushes C.
  for (auto it = std::rbegin(layers); it != std::rend(layers); ++it) layers_.push_back(*it);
}

engine::Task<> AppStateMachine::AddAndPushLayer(std::shared_ptr<AppStateLayer> layer) {
  if (std::ranges::find(layers_, layer) == layers_.end()) layers_.push_back(layer);
  return PushLayer(std::move(layer));
}

engine::Task<> AppStateMachine::RemoveLayer(std::shared_ptr<AppStateLayer> layer) {
  // Erased before the pop: popping the last active layer calls Start, which would otherwise be
  // able to push this same layer again.
  std::erase(layers_, layer);
  if (CurrentLayer() == layer.get()) co_await PopLayer();
}

engine::Task<> AppStateMachine::Start() {
  if (layers_.empty()) {
    LogError("No layers were added to the state machine.");
    co_return;
  }
  co_await PushLayer(layers_.front());
}

void AppStateMachine::Tick(float deltaTime) {
  // Ticks a copy of the stack, because a layer's Tick may push or pop and so invalidate iterators
  // into activeLayers_. The shared pointers also keep a layer popped meanwhile alive through the
  // loop.
  iterator_.clear();
  for (const auto& entry : activeLayers_) iterator_.push_back(entry.layer);
  for (const auto& layer : iterator_) layer->Tick(deltaTime);
  // One trigger request at a time while states change; a newer one waits
  // for a later tick.
  if (!destinationState_ || IsAnyLayerSwitching()) return;
  // Taken out of the slot before it is checked or run, so a stale request is dropped rather than
  // retried, and a request raised while this one runs finds the slot free.
  Request request = std::move(*destinationState_);
  destinationState_.reset();
  if (IsStale(request)) return;
  request_ = SetState(std::move(request.destination));
  request_->Forget();
}

// originState is only compared, never dereferenced, so it may outlive its state. A suspended layer
// still counts as active here; an exiting one does not.
bool AppStateMachine::IsStale(const Request& request) const {
  const auto origin = request.origin.lock();
  if (!origin) return true;
  return std::ranges::none_of(activeLayers_, [&](const ActiveLayer& entry) {
    return entry.layer == origin && !entry.exiting && origin->CurrentState() == request.originState;
  });
}

void AppStateMachine::OnTransitionRequested(const std::shared_ptr<AppStateLayer>& origin,
                                            const std::shared_ptr<AppState>& state) {
  // Records the origin's state at the time of firing, which IsStale later compares with the state
  // at the time of starting.
  destinationState_ = Request{state ? state : Exit(), origin, origin->CurrentState()};
}

AppStateLayer* AppStateMachine::OwnerOf(const AppState* state) const {
  for (const auto& layer : layers_)
    if (layer->Connections().Contains(state)) return layer.get();
  return nullptr;
}

// Searches the stack instead of the registry, so it also finds a layer that was pushed without
// being registered or was removed while suspended.
AppStateLayer* AppStateMachine::ActiveHolderOf(const AppState* state) const {
  for (const auto& entry : activeLayers_)
    if (!entry.exiting && entry.layer->Connections().Contains(state)) return entry.layer.get();
  return nullptr;
}

bool AppStateMachine::OnStack(const AppStateLayer* layer) const {
  return std::ranges::any_of(activeLayers_, [layer](const auto& e) { return e.layer.get() == layer && !e.exiting; });
}

bool AppStateMachine::IsSuspendedLayer(const AppStateLayer& layer) const { return OnStack(&layer); }

engine::Task<> AppStateMachine::SetState(std::shared_ptr<AppState> state) {
  // When this call pushes a layer, the nested SetState raises both events as well, so listeners
  // see two StateChanging before the two StateChanged.
  StateChanging.Raise();
  // Discards a pending request, including one made by a StateChanging handler. Requests made
  // later, such as from an Enter, survive until a following tick.
  destinationState_.reset();
  if (state == Exit()) {
    process_ = PopLayer();
    co_await *process_;
  } else {
    AppStateLayer* owner = OwnerOf(state.get());
    if (owner != nullptr && owner == CurrentLayer()) {
      process_ = owner->SetState(state);
      co_await *process_;
    } else if (AppStateLayer* held = ActiveHolderOf(state.get())) {
      // With [A, B, C] and a state held by A, pops C, then B. The stack may change during each
      // awaited pop, so the loop tests again that the holder is still there, and the check after
      // it covers the case where it has gone.
      while (OnStack(held) && CurrentLayer() != held) {
        process_ = PopLayer();
        co_await *process_;
      }
      if (CurrentLayer() == held) {
        process_ = held->SetState(state);
        co_await *process_;
      }
    } else if (owner != nullptr) {
      const auto it = std::ranges::find_if(layers_, [owner](const auto& l) { return l.get() == owner; });
      process_ = PushLayer(*it);
      co_await *process_;
    } else {
      LogError(kStateNotFound);
    }
  }
  StateChanged.Raise();
}

engine::Task<> AppStateMachine::PushLayer(std::shared_ptr<AppStateLayer> layer) {
  if (ActiveLayer* top = Top()) top->layer->Suspend();
  // A strong capture would let the layer's own event keep the layer alive for as long as the
  // subscription lasts.
  const std::weak_ptr<AppStateLayer> weak = layer;
  // The entry must be on the stack before SetState runs: that makes this the current layer, so
  // SetState switches inside it instead of pushing it again.
  activeLayers_.push_back(
      ActiveLayer{layer, layer->TransitionRequested.Subscribe([this, weak](const std::shared_ptr<AppState>& state) {
                    if (const auto origin = weak.lock()) OnTransitionRequested(origin, state);
                  })});
  co_await SetState(layer->InitialState());
}

engine::Task<> AppStateMachine::PopLayer() {
  ActiveLayer* top = Top();
  if (top == nullptr) {
    // Every layer left is already on its way out: nothing more to pop.
    if (activeLayers_.empty()) co_await Start();
    co_return;
  }
  // Marked before the first await, so a second pop during the exit takes the next layer down.
  // Dropping the subscription stops this layer's triggers from making requests while it leaves.
  top->exiting = true;
  top->requests.Reset();
  // Copied because the stack may be reallocated during the await, leaving top dangling.
  const auto layer = top->layer;
  process_ = layer->Exit();
  co_await *process_;
  // Searched for afresh, and by the exiting flag too, since the same layer may have been pushed
  // again during the exit.
  const auto it =
      std::ranges::find_if(activeLayers_, [&](const ActiveLayer& e) { return e.layer == layer && e.exiting; });
  // Worked out before the erase invalidates the iterator. If C was pushed while B was leaving, [A,
  // B, C] becomes [A, C] and A stays suspended. If B and C are both leaving, A resumes only when
  // the second of them is gone.
  const bool wasLast = it != activeLayers_.end() && std::next(it) == activeLayers_.end();
  if (it != activeLayers_.end()) activeLayers_.erase(it);
  if (activeLayers_.empty()) {
    // An emptied stack starts over with the first registered layer.
    co_await Start();
  } else if (wasLast && !activeLayers_.back().exiting) {
    activeLayers_.back().layer->Resume();
  }
}

AppState* AppStateMachine::BelowCurrentState(const AppStateLayer* layer) const {
  // Starts at 1 because the bottom layer has nothing below it: for [A, B], B leads to A's current
  // state and A to null.
  for (std::size_t i = 1; i < activeLayers_.size(); ++i)
    if (activeLayers_[i].layer.get() == layer) return activeLayers_[i - 1].layer->CurrentState();
  return nullptr;
}

bool AppStateMachine::TryGetPathToDestination(const AppState* destination,
                                              std::vector<std::shared_ptr<AppState>>& path) const {
  path.clear();
  const AppStateLayer* top = CurrentLayer();
  if (top == nullptr || top->CurrentState() == nullptr) return false;
  // Breadth-first search over transitions. States are marked when queued, so a cycle such as A to
  // B to A ends. The current state is marked at the start and so counts as reachable.
  std::unordered_set<const AppState*> visited{top->CurrentState()};
  std::deque<const AppState*> queue{top->CurrentState()};
  while (!queue.empty()) {
    const AppState* state = queue.front();
    queue.pop_front();
    if (state == destination) break;
    const AppStateLayer* holder = OwnerOf(state);
    if (holder == nullptr) continue;
    // Find cannot give null here, as OwnerOf has just matched this state in the holder's
    // connections.
    for (const auto& transition : holder->Connections().Find(state)->transitions) {
      const AppState* next = transition->Destination() ? transition->Destination().get() : BelowCurrentState(holder);
      if (next != nullptr && visited.insert(next).second) queue.push_back(next);
    }
  }
  if (!visited.contains(destination)) return false;
  // Every state examined on the way is dropped again: the path is the
  // destination alone.
  for (const auto& layer : layers_)
    if (const AppStateConnection* entry = layer->Connections().Find(destination)) {
      path.push_back(entry->state);
      break;
    }
  return !path.empty();
}

engine::Task<bool> AppStateMachine::NavigateTo(std::shared_ptr<AppState> destination) {
  if (OwnerOf(destination.get()) == nullptr) {
    LogError(kStateNotFound);
    co_return false;
  }
  std::vector<std::shared_ptr<AppState>> path;
  if (TryGetPathToDestination(destination.get(), path))
    for (const auto& state : path) co_await SetState(state);
  co_return true;
}

}  // namespace flow
