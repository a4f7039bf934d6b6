#pragma once

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/ui/event_handlers.h"

namespace puzzle {

using BottleClickDelegate = engine::Event<>;

// Receives the engine's pointer clicks on a bottle view (through the 2D
// collider on the same object) and passes them on.
class BottleClickHandler : public engine::ComponentBase<BottleClickHandler>, public engine::IPointerClickHandler {
 public:
  BottleClickHandler() = default;
  // A copy listens to nobody.
  BottleClickHandler(const BottleClickHandler& other) : ComponentBase(other) {}

  void OnPointerClick(engine::PointerEventData& data) override;
  // A deactivated handler object receives no clicks.
  void SetActive(bool active);
  // Completes on the first update step after a click has arrived.
  engine::Task<> WaitClick(engine::CancellationToken token);

  BottleClickDelegate OnClicked;
};

}  // namespace puzzle
