/*
 * Writes event values as compact JSON by appending to the caller's text, which is never cleared,
 * so larger texts can be built around the values. The value overload picks the form by the
 * variant's type, and the map overload calls it for each entry, so nested data is written by
 * recursion.
 */
#include "analytics/analytics_json.h"

#include <cmath>

#include "foundation/json_codec.h"
#include "foundation/json_text_writer.h"

namespace Calmorren::Analytics {
namespace {

// Every event is written out several times (log, stat, request); straight
// into the caller's text, with no Json tree or dumped copy per value.
void AppendNumber(std::string& out, double value) {
  Serialization::JsonTextWriter writer(out, false);
  // JSON has no NaN or infinity, so these become null.
  if (std::isfinite(value))
    writer.Number(value);
  else
    writer.Null();
}

template <class Map>
void AppendObject(std::string& out, const Map& map) {
  Serialization::JsonTextWriter writer(out, false);
  writer.BeginObject();
  for (const auto& [key, value] : map) {
    writer.Key(key);
    // Decided at compile time, so one template serves both map types. An empty optional is written
    // as null and its key stays in the object.
    if constexpr (requires { value.has_value(); }) {
      if (value)
        writer.Integer(*value);
      else
        writer.Null();
    } else {
      writer.Integer(value);
    }
  }
  writer.EndObject();
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  Serialization::JsonTextWriter(out, false).String(text);
}

void AppendJson(std::string& out, const AnalyticsValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, std::string>) {
          AppendJsonString(out, v);
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
          Serialization::JsonTextWriter(out, false).Integer(v);
        } else if constexpr (std::is_same_v<T, float>) {
          // Widening alone would expose binary digits: 0.1f would come out as 0.10000000149011612
          // instead of 0.1.
          AppendNumber(out, Serialization::ShortestFloatAsDouble(v));
        } else if constexpr (std::is_same_v<T, double>) {
          AppendNumber(out, v);
        } else if constexpr (std::is_same_v<T, Decimal>) {
          // Unquoted and never passed through a double, so no digit is lost; the text must already
          // be a valid JSON number.
          out += v.text();
        } else if constexpr (std::is_same_v<T, IntMap> || std::is_same_v<T, OptionalIntMap>) {
          AppendObject(out, v);
        } else {
          // A type added to the variant fails to compile here until it gets its own branch.
          static_assert(std::is_same_v<T, MapList>);
          out += '[';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            AppendJson(out, v[i]);
          }
          out += ']';
        }
      },
      value);
}

// A map with a = 1 and an absent b gives {"a":1,"b":null}; an empty map gives {}.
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
