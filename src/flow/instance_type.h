#pragma once

#include <string>

#include "engine/runtime/game_object.h"
#include "foundation/type_name.h"

namespace flow {

// What a provider needs to know of the type asked for: its name, and how to
// find it on an object.
struct InstanceType {
  std::string name;
  bool isGameObject = false;
  // The T on this game object, or null.
  engine::Object* (*onObject)(const engine::GameObject&) = nullptr;
  // The object itself as a T, or null.
  engine::Object* (*cast)(engine::Object*) = nullptr;

  template <class T>
  static InstanceType Of() {
    InstanceType type;
    type.name = Calmorren::ShortTypeName<T>();
    type.isGameObject = std::is_same_v<T, engine::GameObject>;
    type.onObject = [](const engine::GameObject& object) -> engine::Object* {
      if constexpr (std::is_same_v<T, engine::GameObject>)
        return const_cast<engine::GameObject*>(&object);
      else
        return object.GetComponent<T>();
    };
    type.cast = [](engine::Object* object) -> engine::Object* { return dynamic_cast<T*>(object); };
    return type;
  }
};

}  // namespace flow
