/*
 * Keeps a list of registered colliders and casts rays against those active and enabled at the time
 * of the call.
 */
#include "engine/ui/physics.h"

#include <algorithm>

namespace engine {

void Physics::Register(Collider& collider) {
  // Registering twice keeps one entry; a duplicate would report the same hit twice.
  if (std::ranges::find(colliders_, &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void Physics::Unregister(Collider& collider) { std::erase(colliders_, &collider); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) const {
  std::vector<RaycastHit> hits;
  // In at its place: equal distances keep the order of registration.
  for (const Collider* collider : colliders_)
    if (collider->isActiveAndEnabled())
      if (auto hit = collider->Raycast(ray, maxDistance))
        hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance), *hit);
  // Already sorted, since each hit was inserted in order.
  return hits;
}

}  // namespace engine
