/*
 * Turns keys into resource locations, and those into shared assets or prefab instances.
 * Asynchronous requests are queued with the frame they were made in, and Tick, registered with the
 * loop's Tasks phase, runs them in a later frame, so lookup and file reading happen when the
 * handle runs, not at the call. Locate gathers the candidates, FirstLocation takes the one that
 * wins, and Acquire loads it. The cache holds weak references only: whoever holds an asset keeps
 * it alive.
 */
#include "engine/assets/addressables.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/assets/asset_files.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace engine {

Addressables::Addressables(PlayerLoop& loop)
    : loop_(loop),
      tick_(loop.Add(
          LoopPhase::Tasks, [this] { Tick(); }, -50)),
      root_(Application::AssetsPath()) {}

// The loop's handler captures this, so it has to be gone before the members are.
Addressables::~Addressables() { loop_.Remove(tick_); }

void Addressables::AddResourceLocator(std::shared_ptr<ResourceLocator> locator) {
  // Locate calls through each stored pointer without a check, so null is dropped here.
  if (locator) locators_.push_back(std::move(locator));
}

void Addressables::AddResourceLocator(std::shared_ptr<IResourceLocator> locator) {
  if (locator) extra_locators_.push_back(std::move(locator));
}

void Addressables::RemoveResourceLocator(std::string_view id) {
  std::erase_if(locators_, [&](const auto& l) { return l->id() == id; });
  std::erase_if(extra_locators_, [&](const auto& l) { return l->LocatorId() == id; });
}

// The locator is added only after reading, decoding and parsing have all worked, so a failed call
// leaves lookups as they were.
bool Addressables::LoadCatalog(const std::filesystem::path& file) {
  const auto bytes = ReadAssetFile(file);
  if (!bytes) {
    Log::Error("Addressables: cannot read catalog " + file.string());
    return false;
  }
  const auto json = JsonAsset::Decode(file.filename().string(), *bytes);
  if (!json) return false;
  auto locator = ResourceLocator::FromJson(file.filename().string(), json->value());
  if (!locator) return false;
  AddResourceLocator(std::move(locator));
  return true;
}

// The order of the result matters, because FirstLocation takes the front. Matches are not merged:
// a key known to two locators yields a location from each.
std::vector<ResourceLocation> Addressables::Locate(std::string_view key, std::string_view type) const {
  std::vector<ResourceLocation> out;
  for (const auto& locator : locators_) {
    auto found = locator->Locate(key, type);
    out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  for (const auto& locator : extra_locators_) {
    std::vector<ResourceLocation> found;
    if (locator->Locate(std::any(std::string(key)), type, found))
      out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  // A prefab's key serves as both primary key and internal id; InstantiateAsync later hands that
  // internal id to PrefabRegistry::Find.
  if (type.empty() || type == kPrefabType) {
    for (const auto& prefab : PrefabRegistry::All()) {
      ResourceLocation location{prefab->key(), prefab->key(), std::string(kPrefabType), prefab->labels()};
      if (location.HasKey(key)) out.push_back(std::move(location));
    }
  }
  return out;
}

AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(std::string key,
                                                                                             std::string type) {
  return Schedule<std::vector<ResourceLocation>>(
      [this, key = std::move(key), type = std::move(type)] { return Locate(key, type); });
}

ResourceLocation Addressables::FirstLocation(std::string_view key, std::string_view type) const {
  auto locations = Locate(key, type);
  if (locations.empty())
    throw InvalidKeyException("No " + std::string(type) + " location for key \"" + std::string(key) + "\"");
  return std::move(locations.front());
}

// The cache key joins type and internal id, so one file loaded as two types gives two objects,
// while two locations that share both get the same object, decoded under the primary key of
// whichever loaded it first.
std::shared_ptr<void> Addressables::Acquire(const ResourceLocation& location, const Decoder& decode) {
  const std::string cache_key = location.resource_type + ":" + location.internal_id;
  // This creates the entry if it is new. References into a std::map survive later insertions, so
  // the slot can still be filled after decoding.
  auto& slot = cache_[cache_key];
  if (auto shared = slot.lock()) return shared;
  const auto file = JoinAssetPath(root_, location.internal_id);
  std::error_code error;
  // A size equal to the limit passes. If the path was refused or the size cannot be read, the
  // check is skipped and the read below decides.
  if (const std::uintmax_t size = file ? std::filesystem::file_size(*file, error) : 0; !error && size > decode.maxBytes)
    throw std::runtime_error("Addressables: \"" + location.internal_id + "\" is " + std::to_string(size) +
                             " bytes, more than a " + location.resource_type + " holds (" +
                             std::to_string(decode.maxBytes) + ")");
  auto bytes = file ? ReadAssetFile(*file) : std::nullopt;
  if (!bytes) throw std::runtime_error("Addressables: cannot read \"" + location.internal_id + "\"");
  auto asset = decode.decode(location.primary_key, std::move(*bytes));
  if (!asset)
    throw std::runtime_error("Addressables: \"" + location.internal_id + "\" is not a " + location.resource_type);
  // Stored only after a successful decode: a failed load leaves the slot empty and the next call
  // tries again.
  slot = asset;
  return asset;
}

std::size_t Addressables::loaded_asset_count() const {
  return static_cast<std::size_t>(
      std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(std::string key, Transform* parent) {
  ObjectRef<Transform> parent_ref(parent);
  // Remembered separately because an empty reference alone could mean either that no parent was
  // asked for or that the parent died before the work ran.
  const bool had_parent = parent != nullptr;
  return Schedule<GameObject*>([this, key = std::move(key), parent_ref, had_parent]() -> GameObject* {
    const ResourceLocation location = FirstLocation(key, kPrefabType);
    const auto prefab = PrefabRegistry::Find(location.internal_id);
    if (!prefab) throw InvalidKeyException("No prefab \"" + location.internal_id + "\"");
    if (had_parent && !parent_ref) throw std::runtime_error("Addressables: the parent of \"" + key + "\" is gone");
    GameObject* instance = prefab->Instantiate(parent_ref.get());
    if (instance == nullptr) throw std::runtime_error("Addressables: prefab \"" + key + "\" built nothing");
    instances_.emplace_back(instance);
    return instance;
  });
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  // References to instances destroyed elsewhere are dropped first, so the list does not keep them.
  std::erase_if(instances_, [](const auto& ref) { return !ref; });
  const auto it = std::find(instances_.begin(), instances_.end(), ObjectRef<GameObject>(instance));
  if (instance == nullptr || it == instances_.end()) return false;
  // Forgotten before being destroyed, so releasing the same instance twice returns false the
  // second time.
  instances_.erase(it);
  Object::Destroy(instance);
  return true;
}

void Addressables::Tick() {
  // Only operations queued before this frame; those they start wait a frame.
  const std::int64_t frame = loop_.time().frame_count();
  // Work queued in frame 10 goes to `later` in a tick of frame 10 and to `due` in frame 11; both
  // lists keep the queueing order.
  std::vector<Pending> due, later;
  for (auto& p : pending_) (p.frame < frame ? due : later).push_back(std::move(p));
  // Put back before anything runs: a run may call Schedule, which appends to pending_ and would
  // upset a loop still walking it.
  pending_ = std::move(later);
  for (auto& p : due) p.run();
}

}  // namespace engine
