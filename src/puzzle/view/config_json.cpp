#include "puzzle/view/config_json.h"

#include <stdexcept>

namespace puzzle::config_json {

engine::Color ReadColor(const nlohmann::ordered_json& json) {
  const std::string text = json.get<std::string>();
  const auto color = text.starts_with('#') ? engine::Color::TryParseHex(text) : std::nullopt;
  if (!color) throw std::invalid_argument("not a colour: \"" + text + "\"");
  return *color;
}

engine::Vector2 ReadVector2(const nlohmann::ordered_json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>()};
}

engine::Vector3 ReadVector3(const nlohmann::ordered_json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

float ReadFloat(const nlohmann::ordered_json& json, const char* key, float fallback) {
  const auto it = json.find(key);
  return it == json.end() ? fallback : it->get<float>();
}

}  // namespace puzzle::config_json
