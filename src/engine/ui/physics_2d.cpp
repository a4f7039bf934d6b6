/*
 * Keeps registered 2D colliders in order and tests points against those active and enabled at the
 * time.
 */
#include "engine/ui/physics_2d.h"

#include <algorithm>

#include "engine/ui/collider_2d.h"

namespace engine {

void Physics2D::Register(Collider2D& collider) {
  // A second registration is ignored, so the collider keeps its first place.
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) { std::erase(colliders_, &collider); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_)
    if (c->isActiveAndEnabled() && c->OverlapPoint(world)) out.push_back(c);
  return out;
}

}  // namespace engine
