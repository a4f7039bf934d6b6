#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/math.h"

// Reading the small value types of configuration assets.
namespace puzzle::config_json {

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument otherwise.
engine::Color ReadColor(const nlohmann::ordered_json& json);
// [x, y]
engine::Vector2 ReadVector2(const nlohmann::ordered_json& json);
// [x, y, z]
engine::Vector3 ReadVector3(const nlohmann::ordered_json& json);
// The member `key` as a float, or `fallback` when it is absent.
float ReadFloat(const nlohmann::ordered_json& json, const char* key, float fallback);

}  // namespace puzzle::config_json
