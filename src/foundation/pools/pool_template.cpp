/*
 * Copies the held prefab if there is one, else the scene object while it still exists, else
 * returns null.
 */
#include "foundation/pools/pool_template.h"

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"

namespace foundation {

engine::GameObject* PoolTemplate::Instantiate() const {
  if (prefab_) return prefab_->Instantiate();
  if (engine::GameObject* original = original_.get()) return engine::GameObject::Instantiate(*original);
  return nullptr;
}

}  // namespace foundation
