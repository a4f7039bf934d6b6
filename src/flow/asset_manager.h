#pragma once

#include "engine/async/task.h"
#include "flow/asset_handle.h"
#include "flow/asset_providers.h"
#include "flow/instance_type.h"

namespace flow {

// Picks the provider for a handle's kind. The providers keep no state.
class AssetManager {
 public:
  static DefaultAssetProvider& DefaultProvider();
  static AddressableAssetProvider& AddressableProvider();
  static SceneObjectProvider& SceneProvider();

  // Throws std::invalid_argument for a handle of kind None.
  static BaseAssetProvider& GetAssetProvider(const AssetHandle& handle);

  template <class T>
  static engine::Task<T*> GetInstanceAsync(const AssetHandle& handle) {
    engine::Object* object = co_await GetInstanceAsync(handle, InstanceType::Of<T>());
    co_return dynamic_cast<T*>(object);
  }
  static engine::Task<engine::Object*> GetInstanceAsync(const AssetHandle& handle, InstanceType type);
  static void DestroyInstance(const AssetHandle& handle, engine::Object* instance);
};

}  // namespace flow
