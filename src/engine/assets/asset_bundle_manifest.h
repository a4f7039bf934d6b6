#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/hash128.h"

namespace engine {

// The bundles a manifest bundle names, with their content hashes, kept as
// the text entry kManifestEntry: {"bundles": [{"name": "...", "hash": "<32
// hex digits>"}, ...]}.
class AssetBundleManifest {
 public:
  static constexpr std::string_view kManifestEntry = "AssetBundleManifest";
  struct Item {
    std::string name;
    Hash128 hash;
  };

  explicit AssetBundleManifest(std::vector<Item> items) : items_(std::move(items)) {}

  // Throws AssetBundleFormatError when the bundle has no readable manifest.
  static AssetBundleManifest Read(const AssetBundle& bundle);
  // The manifest bundle's file for `items`.
  [[nodiscard]] std::string Pack() const;

  [[nodiscard]] std::vector<std::string> GetAllAssetBundles() const;
  [[nodiscard]] std::optional<Hash128> GetAssetBundleHash(std::string_view name) const;

 private:
  std::vector<Item> items_;
};

}  // namespace engine
