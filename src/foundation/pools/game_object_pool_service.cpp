/*
 * Keeps named queues of parked game objects, lending them from the front and taking them back at
 * the end. Pools come from a given object or from an asset loaded by name, and both ways meet in
 * CreatePoolInternal, which registers the pool and fills it. Four maps share the pool name as key
 * and must stay in step. Lent objects are not tracked; a pool knows only what is in its queue.
 */
#include "foundation/pools/game_object_pool_service.h"

#include <utility>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"

namespace foundation {

namespace {

// A queued object destroyed by someone else can never be handed out.
bool IsUsable(const engine::ObjectRef<engine::GameObject>& object) { return object && object->IsAlive(); }

}  // namespace

GameObjectPoolService::GameObjectPoolService(std::shared_ptr<foundation::ILog> log) : log(std::move(log)) {
  this->log->Info("PoolService created");
}

void GameObjectPoolService::Dispose() {
  pools.clear();
  poolMaxSizes.clear();
  poolInitialObject.clear();
  poolParent.clear();
}

engine::Task<> GameObjectPoolService::CreatePool(const std::string& name, engine::GameObject* original,
                                                 std::int32_t initialSize, std::int32_t maxSize, bool enabled) {
  // A taken name is only logged, and the caller gets a completed task either way.
  if (CheckNameFree(name)) CreatePoolInternal(name, PoolTemplate(original), initialSize, maxSize, enabled);
  return engine::Task<>::CompletedTask();
}

engine::Task<> GameObjectPoolService::CreatePoolAddressables(const std::string& name, std::int32_t initialSize,
                                                             std::int32_t maxSize) {
  if (!CheckNameFree(name)) return engine::Task<>::CompletedTask();
  return LoadAndCreatePool(name, initialSize, maxSize);
}

// The name is taken by value because the coroutine can outlive the caller's string.
engine::Task<> GameObjectPoolService::LoadAndCreatePool(std::string name, std::int32_t initialSize,
                                                        std::int32_t maxSize) {
  // The token is copied into the coroutine before the first wait, so it can be checked later
  // without touching a service that may be gone.
  const engine::CancellationToken destroyed = destroyed_.Token();
  auto load = engine::PlayerLoop::Current().Service<engine::Addressables>().LoadResourceLocationsAsync(
      name, std::string(engine::Addressables::kPrefabType));
  const std::vector<engine::ResourceLocation> locations = co_await load.AsTask();
  // An unknown key fails the task with an exception, unlike a taken name, which is only logged.
  if (locations.empty()) throw engine::InvalidKeyException("No Prefab location for key \"" + name + "\"");
  auto prefab = engine::PrefabRegistry::Find(locations.front().internal_id);
  if (!prefab) throw engine::InvalidKeyException("No prefab \"" + locations.front().internal_id + "\"");
  // Must stay ahead of the first use of a member after the wait.
  if (destroyed.IsCancellationRequested()) co_return;
  // Another creation may have taken the name while the asset loaded.
  if (CheckNameFree(name)) CreatePoolInternal(name, PoolTemplate(std::move(prefab)), initialSize, maxSize, false);
}

engine::GameObject* GameObjectPoolService::Get(const std::string& name) {
  ObjectQueue* queue = FindPool(name);
  if (queue == nullptr) return nullptr;
  // Dead objects go first, so that they are neither handed out nor counted against the maximum
  // when a new element is made.
  std::erase_if(*queue, [](const auto& object) { return !IsUsable(object); });
  if (queue->empty()) AddElement(name);
  if (queue->empty()) return nullptr;
  // The pointer is read before the queue entry is removed. The object then leaves its holder, but
  // its position is not reset here, so the caller has to place it.
  engine::GameObject* object = queue->front().get();
  queue->pop_front();
  object->transform().SetParent(nullptr);
  return object;
}

void GameObjectPoolService::Return(const std::string& name, engine::GameObject* object) {
  if (object == nullptr || !object->IsAlive()) return;
  ObjectQueue* queue = FindPool(name);
  if (queue == nullptr) return;
  // The maximum is not checked here, so a returned object is kept even when the queue has already
  // reached it.
  queue->emplace_back(object);
  HideElement(name, object);
}

bool GameObjectPoolService::CheckNameFree(const std::string& name) {
  if (!pools.contains(name)) return true;
  log->Error("Pool with name " + name + " already exists");
  return false;
}

void GameObjectPoolService::CreatePoolInternal(const std::string& name, PoolTemplate original, std::int32_t initialSize,
                                               std::int32_t maxSize, bool enabled) {
  // All four entries must exist before the loop below, because AddElement reads them and
  // poolMaxSizes.at throws for a missing name.
  pools.emplace(name, ObjectQueue{});
  poolMaxSizes.insert_or_assign(name, maxSize);
  poolInitialObject.insert_or_assign(name, std::move(original));

  engine::GameObject* holder = engine::GameObject::Create(name + "Parent");
  poolParent.insert_or_assign(name, holder);
  holder->SetActive(enabled);
  engine::GameObject::DontDestroyOnLoad(holder);

  // A size of zero or less creates nothing up front. With an initial size of 5 and a maximum of 3,
  // three elements are made and the other two attempts log that the pool is full.
  for (std::int32_t i = 0; i < initialSize; ++i) AddElement(name);
}

void GameObjectPoolService::AddElement(const std::string& name) {
  ObjectQueue* queue = FindPool(name);
  if (queue == nullptr) return;
  const auto original = poolInitialObject.find(name);
  if (original == poolInitialObject.end() || !original->second.IsSet()) {
    log->Error("Initial object for pool with name " + name + " is not set");
    return;
  }
  const std::int32_t maxSize = poolMaxSizes.at(name);
  // The limit, where -1 means none, counts parked objects and not lent ones: with a maximum of 2
  // and both objects lent out, the queue is empty and Get can make a third. A maximum of 0 lets
  // none be made. The cast keeps the comparison signed.
  if (maxSize != -1 && static_cast<std::int64_t>(queue->size()) >= maxSize) {
    log->Error("Pool with name " + name + " is full");
    return;
  }
  engine::GameObject* element = original->second.Instantiate();
  engine::GameObject::DontDestroyOnLoad(element);
  // A null element is logged there and then left out of the queue.
  HideElement(name, element);
  if (element != nullptr) queue->emplace_back(element);
}

void GameObjectPoolService::HideElement(const std::string& name, engine::GameObject* object) {
  if (object == nullptr) {
    log->Error("Element to hide is null");
    return;
  }
  const auto holder = poolParent.find(name);
  engine::GameObject* parent = holder != poolParent.end() ? holder->second.get() : nullptr;
  // Without a holder the object is parked with no parent. The position is set last, so the change
  // of parent cannot shift it.
  object->transform().SetParent(parent != nullptr ? &parent->transform() : nullptr);
  object->transform().set_position(hiddeenPosition);
}

// The pointer stays valid while other pools are added, since map entries do not move, but not
// after Dispose clears the map.
GameObjectPoolService::ObjectQueue* GameObjectPoolService::FindPool(const std::string& name) {
  const auto pool = pools.find(name);
  if (pool != pools.end()) return &pool->second;
  log->Error("Pool with name " + name + " does not exist");
  return nullptr;
}

}  // namespace foundation
