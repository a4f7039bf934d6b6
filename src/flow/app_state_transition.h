#pragma once

#include <memory>

#include "engine/runtime/event.h"
#include "flow/api/app_state.h"
#include "flow/api/app_state_trigger.h"

namespace flow {

// An edge of a layer: when its trigger fires it asks for its destination
// (null: leave the layer). It listens to the trigger for as long as it
// lives, and no longer, so a level's transitions on application triggers go
// with the level.
class AppStateTransition final {
 public:
  AppStateTransition(std::shared_ptr<AppState> destination, std::shared_ptr<AppStateTrigger> trigger);
  AppStateTransition(const AppStateTransition&) = delete;
  AppStateTransition& operator=(const AppStateTransition&) = delete;

  [[nodiscard]] const std::shared_ptr<AppState>& Destination() const { return destination_; }
  [[nodiscard]] AppStateTrigger& Trigger() const { return *trigger_; }

  void OnTriggerFired();

  engine::Event<std::shared_ptr<AppState>> Requested;

 private:
  std::shared_ptr<AppState> destination_;
  std::shared_ptr<AppStateTrigger> trigger_;
  engine::Subscription fired_;
};

}  // namespace flow
