/*
 * Keeps the process's prefabs in one list, searched linearly by key. Entries are shared pointers
 * to const prefabs, so one that a caller got from Find or All stays usable after it is replaced or
 * unregistered.
 */
#include "engine/assets/prefab.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::shared_ptr<const Prefab>>& Registry() {
  static std::vector<std::shared_ptr<const Prefab>> prefabs;
  return prefabs;
}
auto FindIn(std::vector<std::shared_ptr<const Prefab>>& prefabs, std::string_view key) {
  return std::find_if(prefabs.begin(), prefabs.end(), [&](const auto& p) { return p->key() == key; });
}
}  // namespace

void PrefabRegistry::Register(std::string key, Prefab::Builder builder, std::vector<std::string> labels) {
  auto& prefabs = Registry();
  // The key is copied, not moved, because the search below still needs it.
  auto prefab = std::make_shared<const Prefab>(key, std::move(builder), std::move(labels));
  // Replacing in place keeps the prefab's position, so All still lists it where its key was first
  // registered.
  if (auto it = FindIn(prefabs, key); it != prefabs.end())
    *it = std::move(prefab);
  else
    prefabs.push_back(std::move(prefab));
}

bool PrefabRegistry::Unregister(std::string_view key) {
  auto& prefabs = Registry();
  auto it = FindIn(prefabs, key);
  if (it == prefabs.end()) return false;
  prefabs.erase(it);
  return true;
}

std::shared_ptr<const Prefab> PrefabRegistry::Find(std::string_view key) {
  auto& prefabs = Registry();
  auto it = FindIn(prefabs, key);
  return it == prefabs.end() ? nullptr : *it;
}

// Returns a copy of the list, so callers may register or unregister prefabs while going through
// it.
std::vector<std::shared_ptr<const Prefab>> PrefabRegistry::All() { return Registry(); }

}  // namespace engine
