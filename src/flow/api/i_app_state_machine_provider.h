#pragma once

namespace flow {

class AppStateMachine;

// Hands out the application's app-state machine.
class IAppStateMachineProvider {
 public:
  virtual ~IAppStateMachineProvider() = default;
  [[nodiscard]] virtual flow::AppStateMachine& AppStateMachine() const = 0;
};

}  // namespace flow
