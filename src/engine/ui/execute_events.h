#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"

namespace engine {

// Finds and calls pointer handlers on objects.
class ExecuteEvents {
 public:
  // The first enabled handler H on `object` itself; null when none.
  template <class H>
  static H* HandlerOn(const GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (H* handler : object.GetComponents<H>())
      if (const auto* c = dynamic_cast<const Component*>(handler); c == nullptr || c->isActiveAndEnabled())
        return handler;
    return nullptr;
  }

  // The object, from `object` up through its ancestors, with an enabled
  // handler H; null when none.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent())
      if (HandlerOn<H>(t->gameObject()) != nullptr) return &t->gameObject();
    return nullptr;
  }

  // Calls `call` on the handler H of `object`; false when it has none.
  template <class H, class Call>
  static bool Execute(GameObject* object, Call&& call) {
    if (object == nullptr) return false;
    H* handler = HandlerOn<H>(*object);
    if (handler == nullptr) return false;
    call(*handler);
    return true;
  }
};

}  // namespace engine
