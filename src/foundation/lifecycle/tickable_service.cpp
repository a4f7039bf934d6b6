/*
 * Counts frame time in milliseconds from the update event until a second is reached.
 */
#include "foundation/lifecycle/tickable_service.h"

#include <cmath>

namespace Calmorren::Tickable {

TickableService::TickableService(AppLifecycle::ILifecycleEvents& lifecycleEvents) {
  update_ = lifecycleEvents.UpdateEvent().Subscribe([this](float deltaTime) { OnUpdateEvent(deltaTime); });
}

void TickableService::OnUpdateEvent(float deltaTime) {
  _timer += deltaTime * static_cast<float>(SecondsToMillisecondsMultiplier);
  if (_timer < static_cast<float>(SecondsToMillisecondsMultiplier)) return;
  // A timer at 2300 drops to 300 with one event raised, and handlers already see the reduced
  // value.
  _timer = std::fmod(_timer, static_cast<float>(SecondsToMillisecondsMultiplier));
  secondElapsed_.Raise();
}

}  // namespace Calmorren::Tickable
