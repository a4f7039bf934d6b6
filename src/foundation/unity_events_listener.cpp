#include "foundation/unity_events_listener.h"

#include "engine/input/input.h"

namespace foundation {

void UnityEventsListener::Update() {
  OnUpdate.Raise();
  if (engine::Input::Get().GetKeyDown(engine::KeyCode::Escape)) OnApplicationBackButtonPressed.Raise();
}

}  // namespace foundation
