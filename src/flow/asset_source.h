#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/runtime/cancellation.h"
#include "flow/api/i_asset_source.h"
#include "flow/asset_handle.h"
#include "flow/asset_manager.h"

namespace flow {

// A typed asset handle that makes instances on demand: one kept instance
// (singleton scope) or a new one per request (transient scope).
//
// Singleton requests made while the first is still loading share that load
// and get the same instance. Destroying the kept instance while it is still
// loading destroys it as soon as it arrives; the requests waiting for it are
// then cancelled (OperationCanceledException), so a caller that has moved on
// never shows it, unless the instance is asked for again before it arrives.
template <class T>
class AssetSource : public AssetHandle, public IAssetSource {
 public:
  using AssetHandle::AssetHandle;

  static AssetSource FromKey(std::string key) { return AssetSource(nullptr, std::move(key), {}); }
  static AssetSource FromAsset(engine::Object* asset, std::string guid) {
    return AssetSource(asset, {}, std::move(guid));
  }
  static AssetSource FromSceneObject(engine::Object* object) { return AssetSource(object, {}, {}); }

  engine::Task<T*> GetInstanceAsync(AssetScope scope) {
    switch (scope) {
      case AssetScope::Transient: return AssetManager::GetInstanceAsync<T>(*this);
      case AssetScope::Singleton: return GetSingleton();
    }
    return Fail("GetInstanceAsync failed. Asset scope " + std::to_string(static_cast<int>(scope)) +
                " is not supported.");
  }

  engine::Task<engine::Object*> GetInstanceAsync() override {
    co_await GetInstanceAsync(AssetScope::Singleton);
    engine::Object* instance = Instance();
    if (auto* component = dynamic_cast<engine::Component*>(instance)) co_return &component->gameObject();
    co_return instance;
  }

  void DestroyInstance(T* instance) { Destroy(instance); }
  void DestroyInstance(engine::Object* instance = nullptr) override { Destroy(dynamic_cast<T*>(instance)); }

 private:
  static engine::Task<T*> Fail(std::string message) {
    throw std::invalid_argument(std::move(message));
    co_return nullptr;
  }

  engine::Task<T*> GetSingleton() {
    if (auto* kept = dynamic_cast<T*>(Instance())) co_return kept;
    if (!pending_ || pending_->IsCompleted()) pending_ = LoadSingleton();
    // Asked for again after a destroy: the instance is wanted after all.
    discardPending_ = false;
    const engine::Task<T*> load = *pending_;
    co_return co_await load;
  }

  engine::Task<T*> LoadSingleton() {
    T* created = co_await AssetManager::GetInstanceAsync<T>(*this);
    if (discardPending_) {
      discardPending_ = false;
      AssetManager::DestroyInstance(*this, created);
      throw engine::OperationCanceledException();
    }
    SetInstance(created);
    co_return created;
  }

  void Destroy(T* instance) {
    bool kept = false;
    if (instance == nullptr) {
      if (pending_ && !pending_->IsCompleted()) discardPending_ = true;
      instance = dynamic_cast<T*>(Instance());
      kept = instance != nullptr;
    }
    AssetManager::DestroyInstance(*this, instance);
    if (kept) SetInstance(nullptr);
  }

  std::optional<engine::Task<T*>> pending_;
  bool discardPending_ = false;
};

}  // namespace flow
