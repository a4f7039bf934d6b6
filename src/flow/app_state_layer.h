#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "flow/api/app_state.h"
#include "flow/app_state_transition.h"

namespace flow {

// A state a layer holds with its outgoing transitions, in order.
struct AppStateConnection {
  std::shared_ptr<AppState> state;
  std::vector<std::unique_ptr<AppStateTransition>> transitions;
};

// The states of a layer, in the order they became keys.
class AppStateConnections {
 public:
  // The entry of `state`, made (with no transitions) when missing.
  AppStateConnection& Add(const std::shared_ptr<AppState>& state);
  [[nodiscard]] const AppStateConnection* Find(const AppState* state) const;
  [[nodiscard]] bool Contains(const AppState* state) const { return Find(state) != nullptr; }
  [[nodiscard]] std::vector<AppStateConnection>& entries() { return entries_; }
  [[nodiscard]] const std::vector<AppStateConnection>& entries() const { return entries_; }

 private:
  std::vector<AppStateConnection> entries_;
};

// A group of states joined by transitions; pushed on the machine's stack it
// enters its initial state and moves between its states on requests.
class AppStateLayer final {
 public:
  AppStateLayer(std::shared_ptr<AppState> initialState, std::shared_ptr<AppStateConnections> connections,
                std::string displayName);
  AppStateLayer(const AppStateLayer&) = delete;
  AppStateLayer& operator=(const AppStateLayer&) = delete;

  [[nodiscard]] const std::string& DisplayName() const { return displayName_; }
  [[nodiscard]] const std::shared_ptr<AppState>& InitialState() const { return initialState_; }
  [[nodiscard]] const AppStateConnections& Connections() const { return *connections_; }
  [[nodiscard]] AppState* CurrentState() const { return currentState_.get(); }

  // Ticks the previous state (while a switch is under way), then the current.
  void Tick(float deltaTime);
  // Old Exit, new Load, old Unload, then new Enter; the old state's
  // transitions stop reaching the layer before it exits, the new state's
  // reach it before it enters.
  engine::Task<> SetState(std::shared_ptr<AppState> state);
  // Exits and unloads the current state; the layer is inactive after it.
  // During a switch it waits for the step under way and stops the switch
  // there: no state is entered, each loaded one is unloaded and none is
  // exited twice.
  engine::Task<> Exit();
  // A switch is before its new state's Enter, or an Exit is running.
  [[nodiscard]] bool IsSwitching() const;
  void Suspend();
  void Resume();
  void OnTransitionRequested(const std::shared_ptr<AppState>& destination);

  engine::Event<std::shared_ptr<AppState>> TransitionRequested;

 private:
  void Listen(const AppState* state);
  // SetState up to the new state's Enter.
  engine::Task<> Switch(std::shared_ptr<AppState> state);
  engine::Task<> Leave();
  [[nodiscard]] bool IsLeaving() const { return exit_ && !exit_->IsCompleted(); }

  std::shared_ptr<AppState> initialState_;
  std::shared_ptr<AppStateConnections> connections_;
  std::string displayName_;
  std::shared_ptr<AppState> currentState_;
  std::shared_ptr<AppState> previousState_;
  std::vector<engine::Subscription> listening_;
  std::optional<engine::Task<>> switch_;
  std::optional<engine::Task<>> exit_;
};

}  // namespace flow
