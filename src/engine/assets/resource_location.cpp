/*
 * Builds a locator from a JSON catalog and answers key lookups from its list of locations.
 * FromJson is all or nothing: the first malformed entry is logged and the whole catalog gives
 * null. Locate and Keys then scan the list in order, treating labels as keys beside the primary
 * key.
 */
#include "engine/assets/resource_location.h"

#include <algorithm>

#include "engine/runtime/log.h"

namespace engine {

bool ResourceLocation::HasKey(std::string_view key) const {
  return primary_key == key || std::find(labels.begin(), labels.end(), key) != labels.end();
}

// One label can stand on many locations, so the result may hold several, in list order. An empty
// `type` matches any type.
std::vector<ResourceLocation> ResourceLocator::Locate(std::string_view key, std::string_view type) const {
  std::vector<ResourceLocation> out;
  for (const auto& location : locations_)
    if (location.HasKey(key) && (type.empty() || location.resource_type == type)) out.push_back(location);
  return out;
}

std::vector<std::string> ResourceLocator::Keys() const {
  std::vector<std::string> keys;
  // Keeps the first occurrence of a key, so a label shared by three locations is listed once. The
  // linear search preserves order.
  auto add = [&](const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  };
  for (const auto& location : locations_) {
    add(location.primary_key);
    for (const auto& label : location.labels) add(label);
  }
  return keys;
}

std::shared_ptr<ResourceLocator> ResourceLocator::FromJson(std::string id, const nlohmann::ordered_json& catalog) {
  // Logs and returns a null pointer, so a call site can report and leave in one statement. It
  // refers to `id`, which is why the locator below gets a copy of it.
  auto fail = [&](const std::string& why) {
    Log::Error("Addressables: catalog \"" + id + "\" " + why);
    return nullptr;
  };
  if (!catalog.is_object() || !catalog.contains("locations") || !catalog["locations"].is_array())
    return fail("has no \"locations\" list");
  auto locator = std::make_shared<ResourceLocator>(id);
  for (const auto& entry : catalog["locations"]) {
    // Null unless the field is there as text. The pointer leads into `catalog`, so the string is
    // not copied until the location is made.
    const auto text = [&](const char* field) -> const std::string* {
      if (!entry.is_object() || !entry.contains(field) || !entry[field].is_string()) return nullptr;
      return entry[field].get_ptr<const std::string*>();
    };
    const std::string* key = text("key");
    const std::string* path = text("path");
    const std::string* type = text("type");
    if (key == nullptr || path == nullptr || type == nullptr) return fail("has a location without key, path or type");
    ResourceLocation location{*key, *path, *type, {}};
    // Labels are optional. The entry is known to be an object by now, since the three lookups
    // above would have failed otherwise.
    if (entry.contains("labels")) {
      if (!entry["labels"].is_array()) return fail("has labels that are not a list");
      for (const auto& label : entry["labels"]) {
        if (!label.is_string()) return fail("has a label that is not text");
        location.labels.push_back(label.get<std::string>());
      }
    }
    locator->Add(std::move(location));
  }
  return locator;
}

}  // namespace engine
