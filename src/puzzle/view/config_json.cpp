#include "puzzle/view/config_json.h"

#include <stdexcept>

namespace puzzle::config_json {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

engine::Color ReadColor(const nlohmann::ordered_json& json) {
  const std::string text = json.get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw std::invalid_argument("not a colour: \"" + text + "\"");
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("not a colour: \"" + text + "\"");
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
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
