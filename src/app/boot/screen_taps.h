#pragma once

#include <optional>

#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

// What the bots tap: live objects of the scene and their middle on screen.
namespace app::taps {

template <class T>
T* FindActive() {
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
    if (object->IsAlive() && object->activeInHierarchy())
      if (auto* component = object->GetComponent<T>()) return component;
  return nullptr;
}

// The middle of a UI element on the screen, through its canvas's camera.
std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object);
// The same for an element a tap can reach now: alive and shown; none for
// a null one.
std::optional<engine::Vector2> TapPoint(engine::GameObject* object);
// The Buy of the desktop store's sheet while it asks; not a game button
// of the same name.
std::optional<engine::Vector2> StoreSheetBuy();

}  // namespace app::taps
