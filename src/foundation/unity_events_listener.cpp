/*
 * Polls the current player loop's input service for Escape only after the update subscribers have
 * run.
 */
#include "foundation/unity_events_listener.h"

#include "engine/input/input.h"

namespace foundation {

void UnityEventsListener::Update() {
  OnUpdate.Raise();
  if (engine::PlayerLoop::Current().Service<engine::Input>().GetKeyDown(engine::KeyCode::Escape))
    OnApplicationBackButtonPressed.Raise();
}

}  // namespace foundation
