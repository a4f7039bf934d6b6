#pragma once

#include <map>
#include <string>

#include "foundation/json_codec.h"

namespace CalMorren::TechArt {

// Per-device screen densities from remote configuration: a JSON object of
// model identifiers ("iPhone14,2") with their dots per inch.
struct DpiOverridesConfig {
  static constexpr const char* RemoteConfigKey = "ios_screen_dpi_overrides";

  std::map<std::string, float> densities;
};

}  // namespace CalMorren::TechArt

namespace Calmorren::Serialization {

template <>
struct JsonCodec<CalMorren::TechArt::DpiOverridesConfig> {
  static Json Write(const CalMorren::TechArt::DpiOverridesConfig& value, NullValueHandling handling) {
    Json out = Json::object();
    for (const auto& [model, dpi] : value.densities) out[model] = JsonCodec<float>::Write(dpi, handling);
    return out;
  }
  static void Read(const Json& json, CalMorren::TechArt::DpiOverridesConfig& out) {
    if (!json.is_object()) ThrowJsonTypeError("an object", json);
    out.densities.clear();
    for (const auto& [model, dpi] : json.items()) JsonCodec<float>::Read(dpi, out.densities[model]);
  }
};

}  // namespace Calmorren::Serialization
