/*
 * Holds loaded assets in one process-wide map that Load in the header checks before it touches a
 * file and fills after a successful decode. The map owns a shared reference to each asset, so an
 * entry lives until an unload call erases it. Failed loads are not recorded, so a missing file is
 * searched for again on the next call.
 */
#include "engine/assets/resources.h"

#include <compare>
#include <map>
#include <utility>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {
// By type, root folder and name, so a changed assets folder is not served
// from an older one's cache.
struct Key {
  std::type_index type;
  std::string root;
  std::string name;
  auto operator<=>(const Key&) const = default;
};
std::map<Key, std::shared_ptr<void>>& Store() {
  static std::map<Key, std::shared_ptr<void>> store;
  return store;
}
Key KeyOf(std::type_index type, std::string_view name) {
  return Key{type, Resources::Root().string(), std::string(name)};
}
}  // namespace

std::filesystem::path Resources::Root() { return Application::AssetsPath() / "Resources"; }

std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view name) {
  const auto it = Store().find(KeyOf(type, name));
  // Null means "not cached", which sends Load on to the file.
  return it == Store().end() ? nullptr : it->second;
}

void Resources::Cache(std::type_index type, std::string_view name, std::shared_ptr<void> asset) {
  Store()[KeyOf(type, name)] = std::move(asset);
}

void Resources::WarnMissing(std::string_view name) {
  Log::Warning("Resources: no asset \"" + std::string(name) + "\"");
}

void Resources::UnloadAsset(std::string_view name) {
  // Compares the name alone, so entries of that name under earlier root folders go too.
  std::erase_if(Store(), [&](const auto& entry) { return entry.first.name == name; });
}

void Resources::UnloadUnusedAssets() {
  // A count of 1 is the map's own reference.
  std::erase_if(Store(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
