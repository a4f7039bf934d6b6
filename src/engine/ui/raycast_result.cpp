/*
 * Compares keys both ways, so only tied keys fall through to distance, then index.
 */
#include "engine/ui/raycast_result.h"

namespace engine {

bool IsAbove(const RaycastResult& a, const RaycastResult& b) {
  if (b.key < a.key) return true;
  if (a.key < b.key) return false;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

}  // namespace engine
