#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_codec.h"
#include "engine/assets/async_operation_handle.h"
#include "engine/assets/i_resource_locator.h"
#include "engine/assets/resource_location.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace engine {

class GameObject;
class Transform;

// No location answers to the key (or not for the asked type).
class InvalidKeyException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Assets by key and label through resource locators. Files are read from
// the assets folder; prefabs come from the prefab registry (type "Prefab",
// located by their key and labels). Loads finish in the Tasks phase of the
// next frame, or at once through WaitForCompletion. A loaded asset is shared
// by every handle to it until each has been released. Handles run their
// work through this service: do not wait on them once its loop is gone.
class Addressables {
 public:
  static constexpr std::string_view kPrefabType = "Prefab";

  explicit Addressables(PlayerLoop& loop);
  ~Addressables();
  Addressables(const Addressables&) = delete;
  Addressables& operator=(const Addressables&) = delete;

  // The folder internal ids are relative to; the application's assets
  // folder unless set.
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  void set_root(std::filesystem::path root) { root_ = std::move(root); }

  void AddResourceLocator(std::shared_ptr<ResourceLocator> locator);
  // A locator asked after the catalogs and before the prefabs.
  void AddResourceLocator(std::shared_ptr<IResourceLocator> locator);
  void RemoveResourceLocator(std::string_view id);
  [[nodiscard]] const std::vector<std::shared_ptr<ResourceLocator>>& ResourceLocators() const { return locators_; }
  // Reads a catalog file (see ResourceLocator::FromJson) and adds it;
  // false (logged) when it cannot be read.
  bool LoadCatalog(const std::filesystem::path& file);

  // Locations with that primary key or label (and type, unless empty):
  // catalogs first, then prefabs. Found now; the handle still completes on
  // the next frame like every load.
  [[nodiscard]] std::vector<ResourceLocation> Locate(std::string_view key, std::string_view type = {}) const;
  AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(std::string key,
                                                                                 std::string type = {});

  template <FileAsset T>
  AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(std::string key);
  template <FileAsset T>
  AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(ResourceLocation location);
  // Every asset of type T under the key or label, in location order.
  template <FileAsset T>
  AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::string key_or_label);

  // Builds the prefab under `key` and tracks the instance.
  AsyncOperationHandle<GameObject*> InstantiateAsync(std::string key, Transform* parent = nullptr);
  // Destroys an instance made by InstantiateAsync; false for any other object.
  bool ReleaseInstance(GameObject* instance);

  // Gives up a handle's hold on its assets; an asset nothing holds any
  // more is unloaded. The handle becomes invalid.
  template <class T>
  static void Release(const AsyncOperationHandle<T>& handle) {
    handle.Release();
  }

  // Assets loaded and still held by some handle or holder.
  [[nodiscard]] std::size_t loaded_asset_count() const;

 private:
  struct Decoder {
    std::uint64_t maxBytes;
    std::function<std::shared_ptr<void>(std::string name, std::vector<std::uint8_t> bytes)> decode;
  };

  template <class T>
  static Decoder DecoderFor() {
    return {AssetMaxBytes<T>(), [](std::string name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<void> {
              return AssetCodec<T>::Decode(std::move(name), std::move(bytes));
            }};
  }
  // Loads the asset at `location`, or shares it while anything holds it.
  // Throws when the file is missing, larger than the decoder takes (before
  // reading it) or not of the location's type.
  std::shared_ptr<void> Acquire(const ResourceLocation& location, const Decoder& decode);
  // Throws InvalidKeyException when nothing answers.
  ResourceLocation FirstLocation(std::string_view key, std::string_view type) const;

  // Queues a handle to run in a later frame's Tasks phase.
  template <class T>
  AsyncOperationHandle<T> Schedule(std::function<T()> work);
  void Tick();

  struct Pending {
    std::int64_t frame;
    std::function<void()> run;
  };

  PlayerLoop& loop_;
  PlayerLoop::HandlerId tick_;
  std::filesystem::path root_;
  std::vector<std::shared_ptr<ResourceLocator>> locators_;
  std::vector<std::shared_ptr<IResourceLocator>> extra_locators_;
  std::map<std::string, std::weak_ptr<void>> cache_;  // by type and internal id
  std::vector<Pending> pending_;
  std::vector<ObjectRef<GameObject>> instances_;
};

// ---- templates -------------------------------------------------------------

template <class T>
AsyncOperationHandle<T> Addressables::Schedule(std::function<T()> work) {
  AsyncOperationHandle<T> handle(std::move(work));
  pending_.push_back(Pending{loop_.time().frame_count(), [handle]() mutable {
                               if (handle.IsValid()) handle.Run();
                             }});
  return handle;
}

template <FileAsset T>
AsyncOperationHandle<std::shared_ptr<T>> Addressables::LoadAssetAsync(std::string key) {
  return Schedule<std::shared_ptr<T>>([this, key = std::move(key)] {
    const ResourceLocation location = FirstLocation(key, AssetCodec<T>::kType);
    return std::static_pointer_cast<T>(Acquire(location, DecoderFor<T>()));
  });
}

template <FileAsset T>
AsyncOperationHandle<std::shared_ptr<T>> Addressables::LoadAssetAsync(ResourceLocation location) {
  return Schedule<std::shared_ptr<T>>([this, location = std::move(location)] {
    return std::static_pointer_cast<T>(Acquire(location, DecoderFor<T>()));
  });
}

template <FileAsset T>
AsyncOperationHandle<std::vector<std::shared_ptr<T>>> Addressables::LoadAssetsAsync(std::string key_or_label) {
  return Schedule<std::vector<std::shared_ptr<T>>>([this, key = std::move(key_or_label)] {
    const auto locations = Locate(key, AssetCodec<T>::kType);
    if (locations.empty())
      throw InvalidKeyException("No " + std::string(AssetCodec<T>::kType) + " under \"" + key + "\"");
    std::vector<std::shared_ptr<T>> assets;
    for (const auto& location : locations)
      assets.push_back(std::static_pointer_cast<T>(Acquire(location, DecoderFor<T>())));
    return assets;
  });
}

}  // namespace engine
