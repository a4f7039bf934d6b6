#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"

namespace engine {
class GameObject;
}

namespace foundation {

// Named pools of scene objects copied from a template. Failures are logged,
// never thrown (except a failed asset load, which fails its task).
class IGameObjectPoolService : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  // `maxSize` -1: no limit. An inactive holder (`enabled` false) hides the
  // parked objects. The task is complete on return.
  virtual engine::Task<> CreatePool(const std::string& name, engine::GameObject* original, std::int32_t initialSize,
                                    std::int32_t maxSize, bool enabled) = 0;
  // The template is the addressable prefab whose key is `name`; the holder
  // is inactive.
  virtual engine::Task<> CreatePoolAddressables(const std::string& name, std::int32_t initialSize,
                                                std::int32_t maxSize) = 0;
  // A root object still at the parking position, or null when the pool is
  // missing or cannot grow. The caller places and shows it.
  virtual engine::GameObject* Get(const std::string& name) = 0;
  virtual void Return(const std::string& name, engine::GameObject* object) = 0;
};

}  // namespace foundation
