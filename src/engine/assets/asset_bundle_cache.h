#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/hash128.h"

namespace engine {

// Downloaded bundles on disk by (name, content hash). A file is named by
// hashes only, so a bundle name never becomes a path; storing a version of
// a name removes the other versions of that name. Content is checked
// against the hash on the way in and on every load.
class AssetBundleCache {
 public:
  explicit AssetBundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The cached bundle; null when there is none. A cached file that fails
  // its hash or does not open is deleted (with a warning) and gives null.
  [[nodiscard]] std::shared_ptr<const AssetBundle> Load(std::string_view name, const Hash128& hash) const;
  // Caches `bytes` when they hash to `hash`; false (nothing written) when
  // not. Throws std::filesystem::filesystem_error when the file cannot be
  // written.
  bool Store(std::string_view name, const Hash128& hash, std::string_view bytes) const;
  [[nodiscard]] bool IsCached(std::string_view name, const Hash128& hash) const;
  struct Entry {
    std::string name;
    Hash128 hash;
  };
  // Deletes every cached bundle but the `kept` ones, so versions and names
  // nothing refers to any more do not pile up; the number deleted.
  std::size_t RemoveAllExcept(const std::vector<Entry>& kept) const;
  [[nodiscard]] std::filesystem::path PathOf(std::string_view name, const Hash128& hash) const;
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
