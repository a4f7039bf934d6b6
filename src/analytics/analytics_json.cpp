#include "analytics/analytics_json.h"

#include <nlohmann/json.hpp>

#include "foundation/json_codec.h"

namespace Calmorren::Analytics {
namespace {

using Json = nlohmann::ordered_json;

void AppendDump(std::string& out, const Json& json) {
  out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Map>
void AppendObject(std::string& out, const Map& map) {
  out += '{';
  bool first = true;
  for (const auto& [key, value] : map) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    if constexpr (requires { value.has_value(); }) {
      if (value)
        AppendDump(out, Json(*value));
      else
        out += "null";
    } else {
      AppendDump(out, Json(value));
    }
  }
  out += '}';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) { AppendDump(out, Json(std::string(text))); }

void AppendJson(std::string& out, const AnalyticsValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, std::string>) {
          AppendJsonString(out, v);
        } else if constexpr (std::is_same_v<T, float>) {
          AppendDump(out, Json(Serialization::ShortestFloatAsDouble(v)));
        } else if constexpr (std::is_same_v<T, Decimal>) {
          out += v.text();
        } else if constexpr (std::is_same_v<T, IntMap> || std::is_same_v<T, OptionalIntMap>) {
          AppendObject(out, v);
        } else if constexpr (std::is_same_v<T, MapList>) {
          out += '[';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            AppendJson(out, v[i]);
          }
          out += ']';
        } else {
          AppendDump(out, Json(v));
        }
      },
      value);
}

void AppendJson(std::string& out, const AnalyticsMap& map) {
  out += '{';
  bool first = true;
  for (const auto& [key, value] : map.entries()) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    AppendJson(out, value);
  }
  out += '}';
}

std::string ToJsonText(const AnalyticsMap& map) {
  std::string out;
  AppendJson(out, map);
  return out;
}

}  // namespace Calmorren::Analytics
