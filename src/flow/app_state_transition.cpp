/*
 * Turns each firing of a trigger into a request for a fixed destination, passing a null
 * destination on as it is.
 */
#include "flow/app_state_transition.h"

#include <stdexcept>

namespace flow {

AppStateTransition::AppStateTransition(std::shared_ptr<AppState> destination, std::shared_ptr<AppStateTrigger> trigger)
    : destination_(std::move(destination)), trigger_(std::move(trigger)) {
  if (!trigger_) throw std::invalid_argument("AppStateTransition needs a trigger");
  // Captures this, which holds because the class cannot be copied and fired_, declared last, is
  // destroyed first.
  fired_ = trigger_->Fired.Subscribe([this] { OnTriggerFired(); });
}

void AppStateTransition::OnTriggerFired() {
  if (!Requested.Empty()) Requested.Raise(destination_);
}

}  // namespace flow
