/*
 * Parses the colour plate from JSON, keeps one shared copy of it for the run and looks up entries
 * by id. An id is the position of an entry in the "ColorConfigs" array, so reordering that array
 * changes which colour an id gives.
 */
#include "puzzle/view/colors_plate_config.h"

#include <string>

#include "engine/runtime/log.h"
#include "foundation/memory_data_sources.h"
#include "puzzle/view/config_asset.h"
#include "puzzle/view/config_json.h"

namespace puzzle {

ColorsPlateConfig::ColorItemConfig ColorsPlateConfig::GetColorConfig(int id) const {
  if (id < 0 || id >= static_cast<int>(color_configs_.size())) {
    engine::Log::Error("Not found color by id [" + std::to_string(id) + "] will return debug data");
    return {};
  }
  return color_configs_[static_cast<std::size_t>(id)];
}

ColorsPlateConfig ColorsPlateConfig::FromJson(const nlohmann::ordered_json& json) {
  using config_json::ReadColor;
  std::vector<ColorItemConfig> colors;
  for (const auto& item : json.at("ColorConfigs")) {
    ColorItemConfig entry;
    entry.Color = ReadColor(item.at("Color"));
    // The glow may be left out, and the entry then keeps the white defaults. Once present it needs
    // both colours, because at() throws on a missing one.
    if (const auto glow = item.find("VfxBottleCompleteGlow"); glow != item.end()) {
      entry.VfxBottleCompleteGlow.BubblesColor = ReadColor(glow->at("BubblesColor"));
      entry.VfxBottleCompleteGlow.GlowColor = ReadColor(glow->at("GlowColor"));
    }
    colors.push_back(entry);
  }
  return ColorsPlateConfig(ReadColor(json.at("HiddenColor")), std::move(colors));
}

const ColorsPlateConfig& ColorsPlateConfig::Shipped() {
  // Read on the first call; later calls return the same object.
  static const ColorsPlateConfig plate = ReadConfigAsset("Puzzle/ColorsPlateConfig", FromJson);
  return plate;
}

std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> ShippedColorsPlateSource() {
  return std::make_shared<Calmorren::Data::ScriptableObjectDataSource<ColorsPlateConfig>>(ColorsPlateConfig::Shipped());
}

}  // namespace puzzle
