#pragma once

#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class GameObject;

// The one pointer's state as handlers see it.
struct PointerEventData {
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;  // where the pointer went down
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  ObjectRef<GameObject> pointerEnter;  // the object under the pointer
  ObjectRef<GameObject> pointerPress;  // the object that took the press
  ObjectRef<GameObject> pointerDrag;   // the object being dragged
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
};

}  // namespace engine
