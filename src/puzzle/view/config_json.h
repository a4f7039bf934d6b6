#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/math.h"
#include "foundation/json_codec.h"

// Reading configuration assets. Every number, flag and text goes through the
// shared record codec, so a value of the wrong type fails the same way
// wherever it is read.
namespace puzzle::config_json {

// One value.
template <class T>
T Read(const nlohmann::ordered_json& json) {
  T value{};
  Calmorren::Serialization::FromJson(json, value);
  return value;
}
// The member `key`, which must be present (std::out_of_range otherwise).
template <class T>
T Required(const nlohmann::ordered_json& json, const char* key) {
  return Read<T>(json.at(key));
}
// The member `key`, or `fallback` when it is absent.
template <class T>
T Optional(const nlohmann::ordered_json& json, const char* key, T fallback) {
  const auto it = json.find(key);
  return it == json.end() ? fallback : Read<T>(*it);
}

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument otherwise.
engine::Color ReadColor(const nlohmann::ordered_json& json);
// [x, y]
engine::Vector2 ReadVector2(const nlohmann::ordered_json& json);
// [x, y, z]
engine::Vector3 ReadVector3(const nlohmann::ordered_json& json);

}  // namespace puzzle::config_json
