#pragma once

#include "engine/di/container_builder.h"
#include "foundation/pools/game_object_pool_service.h"

namespace foundation {

// Registers the pools of game objects, one service for the application
// (GameObjectPoolService as IGameObjectPoolService; it initialises and is
// disposed with the scope). Needs foundation::ILog registered.
inline void RegisterGameObjectPools(engine::di::ContainerBuilder& builder) {
  builder.Register<GameObjectPoolService, ILog>(engine::di::Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable, IGameObjectPoolService>();
}

}  // namespace foundation
