/*
 * Paints the reward icons in the given lobby style and returns what ships as a map from path to
 * bytes. One loop writes the PNGs and fills two JSON lists, one from type to key and one from key
 * to file; they are written as text after it, once complete.
 */
#include "reward_icons/reward_icon_files.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "meta/rewards/glimo_reward_icon_provider.h"
#include "meta/widgets/reward_icon_art.h"

namespace glimo::reward_icons {

std::map<std::string, std::vector<std::uint8_t>> RewardIconFiles(const meta::widgets::LobbyStyle& style) {
  const std::string folder = kFolder;
  std::map<std::string, std::vector<std::uint8_t>> files;
  auto icons = nlohmann::ordered_json::object();
  auto locations = nlohmann::ordered_json::array();
  const std::string collection = folder + "/GlimoRewardIconCollection.json";
  locations.push_back(
      {{"key", meta::GlimoRewardIconProvider::GlimoRewardIconCollectionScriptableObject}, {"path", collection},
       {"type", "JsonAsset"}});
  for (const auto& [type, sprite] : meta::widgets::PaintRewardIcons(style)) {
    auto png = sprite && sprite->texture() ? sprite->texture()->EncodeToPNG() : std::vector<std::uint8_t>{};
    // A missing sprite, a missing texture and an empty encoding all end here, so no half-filled
    // icon set is returned.
    if (png.empty()) throw std::runtime_error("the icon of " + type + " has no readable pixels");
    // The key has no extension: a type "Gem" gets the key "RewardIcons/Gem" and the file
    // "RewardIcons/Gem.png".
    const std::string key = folder + "/" + type;
    files[key + ".png"] = std::move(png);
    icons[type] = key;
    locations.push_back({{"key", key}, {"path", key + ".png"}, {"type", "Texture2D"}});
  }
  const auto text = [](const nlohmann::ordered_json& json) {
    const std::string dumped = json.dump(2) + "\n";
    return std::vector<std::uint8_t>(dumped.begin(), dumped.end());
  };
  files[collection] = text({{"glimoRewardIcons", icons}});
  files[folder + "/catalog.json"] = text({{"locations", locations}});
  return files;
}

}  // namespace glimo::reward_icons
