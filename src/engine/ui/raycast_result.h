#pragma once

#include "engine/render/sort_key.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"

namespace engine {

class BaseRaycaster;
class GameObject;

// One object under the pointer. `key` is where the object falls in the
// frame's drawing order: the hit drawn last is the topmost.
struct RaycastResult {
  ObjectRef<GameObject> gameObject;
  const BaseRaycaster* module = nullptr;
  SortKey key;
  float distance = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;
  int index = 0;  // order of appending, for ties

  [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

// Topmost first: drawn later, then nearer, then appended earlier.
[[nodiscard]] bool IsAbove(const RaycastResult& a, const RaycastResult& b);

}  // namespace engine
