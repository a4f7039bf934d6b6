#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/cancellation.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "foundation/i_log.h"
#include "foundation/pools/i_game_object_pool_service.h"
#include "foundation/pools/pool_template.h"

namespace foundation {

// Keeps its pool objects and holders across scene loads. Parked objects
// hang under "<name>Parent" at (1000, 1000, 1000); their own active state
// is left alone. Disposal forgets the pools and destroys nothing.
class GameObjectPoolService final : public IGameObjectPoolService {
 public:
  explicit GameObjectPoolService(std::shared_ptr<foundation::ILog> log);
  ~GameObjectPoolService() override { destroyed_.Cancel(); }
  GameObjectPoolService(const GameObjectPoolService&) = delete;
  GameObjectPoolService& operator=(const GameObjectPoolService&) = delete;

  void Initialize() override {}
  void Dispose() override;

  engine::Task<> CreatePool(const std::string& name, engine::GameObject* original, std::int32_t initialSize,
                            std::int32_t maxSize, bool enabled) override;
  engine::Task<> CreatePoolAddressables(const std::string& name, std::int32_t initialSize,
                                        std::int32_t maxSize) override;
  engine::GameObject* Get(const std::string& name) override;
  void Return(const std::string& name, engine::GameObject* object) override;

 private:
  using ObjectQueue = std::deque<engine::ObjectRef<engine::GameObject>>;

  engine::Task<> LoadAndCreatePool(std::string name, std::int32_t initialSize, std::int32_t maxSize);
  // Logs the error and returns false when the name is taken.
  bool CheckNameFree(const std::string& name);
  void CreatePoolInternal(const std::string& name, PoolTemplate original, std::int32_t initialSize,
                          std::int32_t maxSize, bool enabled);
  void AddElement(const std::string& name);
  void HideElement(const std::string& name, engine::GameObject* object);
  // The queue of `name`, or null after logging that it does not exist.
  ObjectQueue* FindPool(const std::string& name);

  std::shared_ptr<foundation::ILog> log;
  std::map<std::string, ObjectQueue, std::less<>> pools;
  std::map<std::string, std::int32_t, std::less<>> poolMaxSizes;
  std::map<std::string, PoolTemplate, std::less<>> poolInitialObject;
  std::map<std::string, engine::ObjectRef<engine::GameObject>, std::less<>> poolParent;
  engine::Vector3 hiddeenPosition{1000, 1000, 1000};
  // Watched by loads in flight, which must not touch a service that is gone.
  // Cancelled in the destructor: a load still running then creates no pool.
  engine::CancellationTokenSource destroyed_;
};

}  // namespace foundation
