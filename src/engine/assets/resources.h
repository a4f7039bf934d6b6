#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_codec.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/prefab.h"

namespace engine {

// Built-in assets by name from the shipped "Resources" folder: "Levels/x"
// is Resources/Levels/x with any extension. A loaded asset is cached until
// unloaded. Prefabs load from the prefab registry under the same names.
class Resources {
 public:
  [[nodiscard]] static std::filesystem::path Root();

  // Null (with a warning) when there is no such asset or it cannot be read.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name);

  // Drops the cached asset of that name (every type); holders keep theirs.
  static void UnloadAsset(std::string_view name);
  // Drops every cached asset nothing else holds.
  static void UnloadUnusedAssets();

 private:
  static std::shared_ptr<void> Cached(std::type_index type, std::string_view name);
  static void Cache(std::type_index type, std::string_view name, std::shared_ptr<void> asset);
  static void WarnMissing(std::string_view name);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view name) {
  if constexpr (std::is_same_v<T, Prefab>) {
    auto prefab = PrefabRegistry::Find(name);
    if (!prefab) WarnMissing(name);
    return std::const_pointer_cast<Prefab>(prefab);
  } else {
    static_assert(FileAsset<T>, "no AssetCodec for this type");
    if (auto cached = Cached(typeid(T), name)) return std::static_pointer_cast<T>(cached);
    const auto file = FindAssetFile(Root(), name);
    auto bytes = file ? ReadAssetFile(*file) : std::nullopt;
    if (!bytes) {
      WarnMissing(name);
      return nullptr;
    }
    auto asset = AssetCodec<T>::Decode(std::string(name), std::move(*bytes));
    if (asset) Cache(typeid(T), name, asset);
    return asset;
  }
}

}  // namespace engine
