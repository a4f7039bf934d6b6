/*
 * Hands out a reference to a state machine it co-owns; the pointer passed in must not be null,
 * because the getter dereferences it unchecked.
 */
#pragma once

#include <memory>

#include "flow/api/i_app_state_machine_provider.h"
#include "flow/app_state_machine.h"

namespace flow {

class AppStateMachineProvider final : public IAppStateMachineProvider {
 public:
  explicit AppStateMachineProvider(std::shared_ptr<flow::AppStateMachine> machine) : machine_(std::move(machine)) {}
  [[nodiscard]] flow::AppStateMachine& AppStateMachine() const override { return *machine_; }

 private:
  std::shared_ptr<flow::AppStateMachine> machine_;
};

}  // namespace flow
