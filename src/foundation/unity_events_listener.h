#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"

namespace foundation {

// Forwards the engine's per-frame update, pause and focus callbacks and the
// back key (Escape) from a persistent scene object. Each frame OnUpdate
// runs first, then OnApplicationBackButtonPressed when the key went down.
class UnityEventsListener final : public engine::ComponentBase<UnityEventsListener> {
 public:
  UnityEventsListener() = default;
  // A copy listens for nobody: the handlers belong to their service.
  UnityEventsListener(const UnityEventsListener& other) : ComponentBase(other) {}

  engine::Event<bool> OnApplicationFocusChanged;
  engine::Event<bool> OnApplicationPauseChanged;
  engine::Event<> OnApplicationBackButtonPressed;
  engine::Event<> OnUpdate;

  void Update() override;
  void OnApplicationPause(bool paused) override { OnApplicationPauseChanged.Raise(paused); }
  void OnApplicationFocus(bool focused) override { OnApplicationFocusChanged.Raise(focused); }
};

}  // namespace foundation
