/*
 * Turns a list of bundle names and hashes into a bundle with one JSON text entry, and back. Read
 * is strict: a single bad entry refuses the whole manifest, so no partial list gets out. The
 * lookups then work on the plain item list in its stored order.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Being noreturn, it lets Read use a value right after testing it, with no else branch.
[[noreturn]] void Refuse(const std::string& why) { throw AssetBundleFormatError("asset bundle manifest: " + why); }
}  // namespace

AssetBundleManifest AssetBundleManifest::Read(const AssetBundle& bundle) {
  const auto text = bundle.LoadText(kManifestEntry);
  if (!text) Refuse("the bundle holds none");
  // With exceptions turned off, malformed JSON gives a discarded value, which is no object and so
  // fails the next test.
  const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
  if (!record.is_object() || !record.contains("bundles") || !record["bundles"].is_array()) Refuse("no bundle list");
  std::vector<Item> items;
  for (const auto& entry : record["bundles"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("hash") ||
        !entry["hash"].is_string())
      Refuse("an entry needs a name and a hash");
    const auto hash = Hash128::Parse(entry["hash"].get<std::string>());
    if (!hash) Refuse("a hash is not 32 hexadecimal digits");
    items.push_back({entry["name"].get<std::string>(), *hash});
  }
  return AssetBundleManifest(std::move(items));
}

// Hashes come out in lower case even if Read was given upper-case digits. dump throws when a name
// is not valid UTF-8.
std::string AssetBundleManifest::Pack() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Item& item : items_) list.push_back({{"name", item.name}, {"hash", item.hash.ToString()}});
  return AssetBundle::Pack(
      {{std::string(kManifestEntry), AssetBundle::Kind::Text, nlohmann::json{{"bundles", list}}.dump()}});
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const Item& item : items_) names.push_back(item.name);
  return names;
}

// A linear search: Read keeps duplicate names, and the first one in the list wins here.
std::optional<Hash128> AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.name == name; });
  if (found == items_.end()) return std::nullopt;
  return found->hash;
}

}  // namespace engine
