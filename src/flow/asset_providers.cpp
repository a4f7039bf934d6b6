/*
 * Produces the object a handle names, as the type the caller asked for: a copy of a template, the
 * scene object itself, or an instance loaded by key. The InstanceType argument carries the cast or
 * component lookup, so these functions need no templates. Instances loaded by key are given back
 * to Addressables, while the base provider destroys the game object.
 */
#include "flow/asset_providers.h"

#include "engine/assets/addressables.h"
#include "engine/async/awaitables.h"

namespace flow {
namespace {

// Assets are the running loop's; the providers are made without arguments.
engine::Addressables& Addressables() { return engine::PlayerLoop::Current().Service<engine::Addressables>(); }

// Gives the object itself, a component's owner, or null for null and for other kinds of object.
engine::GameObject* ObjectOf(engine::Object* object) {
  if (auto* game_object = dynamic_cast<engine::GameObject*>(object)) return game_object;
  if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->gameObject();
  return nullptr;
}

}  // namespace

void BaseAssetProvider::DestroyInstance(engine::Object* instance) {
  // Makes a second call on an object already destroyed do nothing.
  if (instance == nullptr || !instance->IsAlive()) return;
  if (engine::GameObject* object = ObjectOf(instance)) engine::Object::Destroy(object);
}

engine::Task<engine::Object*> DefaultAssetProvider::GetInstanceAsync(const AssetHandle& handle, InstanceType type) {
  engine::Object* asset = handle.Asset();
  engine::GameObject* original = ObjectOf(asset);
  // An asset that is neither a game object nor a component is not copied: the caller gets the
  // shared asset itself, cast to the type.
  if (original == nullptr) co_return asset != nullptr ? type.cast(asset) : nullptr;
  // Copied before the await, because the asset may be destroyed by the next frame. The handle is
  // read again afterwards for the same reason, and an asset that has gone leaves the list empty
  // and throws.
  const std::string name = asset->name();
  // Instantiated on the loop, like the engine's asynchronous instantiation.
  co_await engine::NextFrame();
  std::vector<engine::Object*> created;
  if (handle.Asset() != nullptr) created.push_back(engine::GameObject::Instantiate(*original));
  if (created.empty()) throw std::runtime_error("Failed to instantiate asset " + name + ".");
  auto* first = static_cast<engine::GameObject*>(created.front());
  engine::Object* result = type.onObject(*first);
  if (result == nullptr)
    throw MissingReferenceException("Missing component of type " + type.name + " on object " + name + ".");
  co_return result;
}

engine::Task<engine::Object*> SceneObjectProvider::GetInstanceAsync(const AssetHandle& handle, InstanceType type) {
  engine::Object* asset = handle.Asset();
  // Nothing is created or awaited; the task is already complete.
  return engine::Task<engine::Object*>::FromResult(asset != nullptr ? type.cast(asset) : nullptr);
}

engine::Task<engine::Object*> AddressableAssetProvider::GetInstanceAsync(const AssetHandle& handle, InstanceType type) {
  engine::GameObject* instance = co_await Addressables().InstantiateAsync(handle.Key()).AsTask();
  if (type.isGameObject) co_return instance;
  engine::Object* component = type.onObject(*instance);
  if (component == nullptr) {
    // Read before the release, as the instance must not be used after it.
    const std::string name = instance->name();
    // Nothing would ever give this instance back: release it first.
    Addressables().ReleaseInstance(instance);
    throw MissingReferenceException("Missing Component of type " + type.name + " on object " + name + ".");
  }
  // Ties the release to the object's life: destroying it by any route that raises Destroyed also
  // gives it back to Addressables.
  auto& tracked = instance->AddComponent<TrackedInstance>();
  tracked.provider = tracked.Destroyed.Subscribe([](TrackedInstance& t) { OnInstanceDestroyed(t); });
  co_return component;
}

void AddressableAssetProvider::OnInstanceDestroyed(TrackedInstance& tracked) {
  // Unsubscribes first, so the release cannot bring this handler back for the same object.
  tracked.provider.Reset();
  Addressables().ReleaseInstance(&tracked.gameObject());
}

void AddressableAssetProvider::DestroyInstance(engine::Object* instance) {
  if (engine::GameObject* object = ObjectOf(instance)) Addressables().ReleaseInstance(object);
}

}  // namespace flow
