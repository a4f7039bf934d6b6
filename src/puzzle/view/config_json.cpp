/*
 * Converts JSON text and arrays into engine colours and vectors, throwing on values it can't read.
 */
#include "puzzle/view/config_json.h"

#include <stdexcept>

namespace puzzle::config_json {

engine::Color ReadColor(const nlohmann::ordered_json& json) {
  const auto text = Read<std::string>(json);
  // The '#' is tested first, so text without it is rejected before the parser sees it.
  const auto color = text.starts_with('#') ? engine::Color::TryParseHex(text) : std::nullopt;
  if (!color) throw std::invalid_argument("not a colour: \"" + text + "\"");
  return *color;
}

engine::Vector2 ReadVector2(const nlohmann::ordered_json& json) {
  // A shorter array throws; extra elements are ignored.
  return {Read<float>(json.at(0)), Read<float>(json.at(1))};
}

engine::Vector3 ReadVector3(const nlohmann::ordered_json& json) {
  return {Read<float>(json.at(0)), Read<float>(json.at(1)), Read<float>(json.at(2))};
}

}  // namespace puzzle::config_json
