#include "puzzle/view/colors_plate_config.h"

#include <string>

#include "engine/runtime/log.h"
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
    if (const auto glow = item.find("VfxBottleCompleteGlow"); glow != item.end()) {
      entry.VfxBottleCompleteGlow.BubblesColor = ReadColor(glow->at("BubblesColor"));
      entry.VfxBottleCompleteGlow.GlowColor = ReadColor(glow->at("GlowColor"));
    }
    colors.push_back(entry);
  }
  return ColorsPlateConfig(ReadColor(json.at("HiddenColor")), std::move(colors));
}

}  // namespace puzzle
