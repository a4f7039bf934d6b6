/*
 * Marks an object's handles dead when it is destroyed and passes removal requests to its world.
 */
#include "engine/runtime/object.h"

#include "engine/runtime/world.h"

namespace engine {

// ObjectRef handles share this flag and may outlive the object; clearing it makes their get()
// return null.
Object::~Object() { life_->alive = false; }

CancellationToken Object::destroyCancellationToken() const {
  if (!destroy_source_) destroy_source_ = std::make_unique<CancellationTokenSource>();
  return destroy_source_->Token();
}

void Object::Destroy(Object* object) {
  if (object == nullptr) return;
  if (World* world = object->world()) world->RequestDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  if (World* world = object->world()) world->DestroyNow(*object);
}

}  // namespace engine
