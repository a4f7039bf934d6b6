#pragma once

#include "engine/async/task.h"

namespace engine {
class Object;
}

namespace flow {

// What an app state holds of an asset source: make (or share) the instance
// before the state enters, destroy it after the state has left.
class IAssetSource {
 public:
  virtual ~IAssetSource() = default;
  // The kept instance (made on the first call); a component's game object.
  virtual engine::Task<engine::Object*> GetInstanceAsync() = 0;
  // Null destroys the kept instance and forgets it.
  virtual void DestroyInstance(engine::Object* instance = nullptr) = 0;
};

}  // namespace flow
