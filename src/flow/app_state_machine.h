#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "flow/api/app_state.h"
#include "flow/app_state_layer.h"
#include "foundation/logger.h"

namespace flow {

// The sentinel destination that stands for leaving the current layer.
class AppStateNone final : public AppState {
 public:
  engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

// The registry of layers and the stack of active ones (the last is the top).
//
// The owner ticks it once per frame from a DI tickable (LoopPhase::Update).
// Within one frame, then:
//  1. Input: pointer handlers fire triggers; each request replaces the one
//     pending, so the last request before the tick wins.
//  2. Update: Tick ticks every active layer, then starts the pending request,
//     which runs at once up to its first real suspension.
//  3. Tasks: awaited waits resume; a trigger fired here, or from an Enter
//     run by step 2, is carried out at the next frame's Tick.
//
// Requests that come from triggers run one at a time: while a layer is
// still changing states (exiting, loading, unloading), the pending one waits
// for a later tick. A request whose last step is its new state's Enter
// holds nothing back, so an Enter that keeps awaiting, or never ends, does
// not delay later triggers past the next tick. A request whose
// origin state is no longer the current state of an active layer by the
// time it would start is dropped (a second tap on a button whose state has
// already left). Direct calls (PushLayer, PopLayer, RemoveLayer, SetState)
// start at once; a pop removes exactly the layer it exited, so a push or a
// second pop during its awaited exit keeps the rest of the stack intact.
class AppStateMachine final {
 public:
  AppStateMachine();
  AppStateMachine(const AppStateMachine&) = delete;
  AppStateMachine& operator=(const AppStateMachine&) = delete;
  ~AppStateMachine();

  static const std::shared_ptr<AppState>& Exit();

  // The top of the stack (a layer being popped no longer counts), or null.
  [[nodiscard]] AppStateLayer* CurrentLayer() const;
  [[nodiscard]] AppState* CurrentState() const;
  [[nodiscard]] bool IsTransitionInProgress() const;
  [[nodiscard]] const std::vector<std::shared_ptr<AppStateLayer>>& Layers() const { return layers_; }
  // The active layers, bottom first, those being popped included.
  [[nodiscard]] std::vector<AppStateLayer*> ActiveLayers() const;
  // Their count, those being popped included.
  [[nodiscard]] std::size_t ActiveLayerCount() const { return activeLayers_.size(); }

  // Appends in reverse order of the arguments; no check for duplicates.
  void AddLayers(std::initializer_list<std::shared_ptr<AppStateLayer>> layers);
  engine::Task<> AddAndPushLayer(std::shared_ptr<AppStateLayer> layer);
  // Leaves the registry; popped when it is the top, else it stays on the
  // stack until popped.
  engine::Task<> RemoveLayer(std::shared_ptr<AppStateLayer> layer);
  // Pushes the first registered layer.
  engine::Task<> Start();
  void Tick(float deltaTime);
  // Goes to `state` in whatever layer holds it, popping layers above a
  // suspended holder or pushing the registered owner.
  engine::Task<> SetState(std::shared_ptr<AppState> state);
  engine::Task<> PushLayer(std::shared_ptr<AppStateLayer> layer);
  engine::Task<> PopLayer();
  // Sets `destination` when it is reachable from the current state over
  // transitions; false only when no registered layer holds it.
  engine::Task<bool> NavigateTo(std::shared_ptr<AppState> destination);
  [[nodiscard]] bool IsSuspendedLayer(const AppStateLayer& layer) const;

  engine::Event<> StateChanging;
  engine::Event<> StateChanged;

 private:
  struct ActiveLayer {
    std::shared_ptr<AppStateLayer> layer;
    engine::Subscription requests;
    bool exiting = false;
  };
  struct Request {
    std::shared_ptr<AppState> destination;
    std::weak_ptr<AppStateLayer> origin;
    const AppState* originState = nullptr;
  };

  [[nodiscard]] bool IsRequestRunning() const;
  [[nodiscard]] bool IsAnyLayerSwitching() const;
  void OnTransitionRequested(const std::shared_ptr<AppStateLayer>& origin, const std::shared_ptr<AppState>& state);
  [[nodiscard]] bool IsStale(const Request& request) const;
  [[nodiscard]] ActiveLayer* Top();
  [[nodiscard]] const ActiveLayer* Top() const;
  [[nodiscard]] AppStateLayer* OwnerOf(const AppState* state) const;
  [[nodiscard]] AppStateLayer* ActiveHolderOf(const AppState* state) const;
  [[nodiscard]] bool OnStack(const AppStateLayer* layer) const;
  [[nodiscard]] bool TryGetPathToDestination(const AppState* destination,
                                             std::vector<std::shared_ptr<AppState>>& path) const;
  // The state an exit transition of `layer` leads to: the current state of
  // the layer below it, or null.
  [[nodiscard]] AppState* BelowCurrentState(const AppStateLayer* layer) const;
  void LogError(std::string_view message) const;

  std::vector<std::shared_ptr<AppStateLayer>> layers_;
  std::vector<ActiveLayer> activeLayers_;
  std::vector<std::shared_ptr<AppStateLayer>> iterator_;
  std::shared_ptr<Calmorren::Logging::ILogger<AppStateMachine>> logger_;
  // The step in progress, and the request the last tick started.
  std::optional<engine::Task<>> process_;
  std::optional<engine::Task<>> request_;
  std::optional<Request> destinationState_;
};

}  // namespace flow
