/*
 * Routes creating and destroying instances to one of three shared providers, chosen by the
 * handle's kind at each call.
 */
#include "flow/asset_manager.h"

#include <stdexcept>

namespace flow {

DefaultAssetProvider& AssetManager::DefaultProvider() {
  static DefaultAssetProvider provider;
  return provider;
}

AddressableAssetProvider& AssetManager::AddressableProvider() {
  static AddressableAssetProvider provider;
  return provider;
}

SceneObjectProvider& AssetManager::SceneProvider() {
  static SceneObjectProvider provider;
  return provider;
}

BaseAssetProvider& AssetManager::GetAssetProvider(const AssetHandle& handle) {
  switch (handle.Type()) {
    case AssetType::Addressable: return AddressableProvider();
    case AssetType::Asset: return DefaultProvider();
    case AssetType::SceneObject: return SceneProvider();
    case AssetType::None: break;
  }
  throw std::invalid_argument("GetAssetProvider failed; asset is null or invalid. Check the asset handle.");
}

engine::Task<engine::Object*> AssetManager::GetInstanceAsync(const AssetHandle& handle, InstanceType type) {
  // The handle is held by reference across the await, so the caller must keep it alive until the
  // task ends. An invalid handle's exception comes out of the task.
  co_return co_await GetAssetProvider(handle).GetInstanceAsync(handle, std::move(type));
}

void AssetManager::DestroyInstance(const AssetHandle& handle, engine::Object* instance) {
  // Pass a handle of the kind that made the instance, since the providers give instances back
  // differently.
  GetAssetProvider(handle).DestroyInstance(instance);
}

}  // namespace flow
