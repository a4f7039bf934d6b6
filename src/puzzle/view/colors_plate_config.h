#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/math.h"
#include "foundation/data_source.h"

namespace puzzle {

// The glow and bubble colours of a completed bottle of one colour.
struct VfxBottleCompleteGlowConfig {
  engine::Color BubblesColor = engine::Color::White();
  engine::Color GlowColor = engine::Color::White();
};

// The liquid colours by colour id, and the colour of hidden layers.
class ColorsPlateConfig {
 public:
  struct ColorItemConfig {
    engine::Color Color = engine::Color::White();
    VfxBottleCompleteGlowConfig VfxBottleCompleteGlow;
  };

  ColorsPlateConfig() = default;
  ColorsPlateConfig(engine::Color hidden, std::vector<ColorItemConfig> colors)
      : hidden_color_(hidden), color_configs_(std::move(colors)) {}

  [[nodiscard]] engine::Color HiddenColor() const { return hidden_color_; }
  [[nodiscard]] const std::vector<ColorItemConfig>& ColorConfigs() const { return color_configs_; }
  // The entry of colour `id`; an unknown id logs an error and gives white
  // with default glow colours.
  [[nodiscard]] ColorItemConfig GetColorConfig(int id) const;

  // From {"HiddenColor": "#RRGGBB", "ColorConfigs": [{"Color": ...,
  // "VfxBottleCompleteGlow": {"BubblesColor": ..., "GlowColor": ...}}]};
  // throws nlohmann::json::exception for a malformed record.
  static ColorsPlateConfig FromJson(const nlohmann::ordered_json& json);
  // "Puzzle/ColorsPlateConfig", read once per run and checked (a broken
  // file is reported and the built-in copy used).
  static const ColorsPlateConfig& Shipped();

 private:
  engine::Color hidden_color_ = engine::Color::White();
  std::vector<ColorItemConfig> color_configs_;
};

// The shipped plate as the data source the level's views read it from.
std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> ShippedColorsPlateSource();

}  // namespace puzzle
