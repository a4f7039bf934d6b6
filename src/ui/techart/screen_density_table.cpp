/*
 * Finds a device model's density in a map filled from a JSON asset on the first lookup and kept
 * from then on. A model the map does not hold gives an empty result.
 */
#include "ui/techart/screen_density_table.h"

#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/runtime/log.h"

namespace CalMorren::TechArt {
namespace {

std::map<std::string, float, std::less<>> LoadTable() {
  std::map<std::string, float, std::less<>> table;
  const auto asset = engine::Resources::Load<engine::JsonAsset>("TechArt/ScreenDensities");
  if (!asset) return table;
  try {
    for (const auto& entry : asset->value().at("densities"))
      for (const auto& model : entry.at("models")) table[model.get<std::string>()] = entry.at("dpi").get<float>();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("TechArt/ScreenDensities: ") + error.what());
    // Drops the entries read before the error, so a malformed asset leaves an empty table and not
    // a partial one.
    table.clear();
  }
  return table;
}

}  // namespace

std::optional<float> BuiltInScreenDensity(std::string_view model) {
  static const auto table = LoadTable();
  const auto it = table.find(model);
  return it == table.end() ? std::nullopt : std::optional(it->second);
}

}  // namespace CalMorren::TechArt
