/*
 * Turns analytics events into indented JSON and records them in memory. SendEvent builds the text,
 * stores it with the name and time, then notifies listeners. The two ToJson overloads call each
 * other to walk nested maps, and ordered_json keeps members in insertion order.
 */
#include "devtools/analytics_debugger_sink.h"

#include <nlohmann/json.hpp>

namespace Calmorren::AnalyticsDebugger {
namespace {

using Json = nlohmann::ordered_json;

// Takes plain and optional counters alike; an optional without a value is left out, so a = 1 and b
// = none give {"a": 1}.
template <class Map>
Json Counters(const Map& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) {
    if constexpr (requires { value.has_value(); }) {
      if (value) object[key] = *value;
    } else {
      object[key] = value;
    }
  }
  return object;
}

Json ToJson(const Analytics::AnalyticsMap& map);

// A decimal's text is parsed so that it appears as a JSON number instead of a quoted string; text
// that is not valid JSON throws.
Json ToJson(const Analytics::AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<V, Analytics::Decimal>)
          return Json::parse(v.text());
        else if constexpr (std::is_same_v<V, Analytics::IntMap> || std::is_same_v<V, Analytics::OptionalIntMap>)
          return Counters(v);
        else if constexpr (std::is_same_v<V, Analytics::MapList>) {
          Json list = Json::array();
          for (const auto& map : v) list.push_back(ToJson(map));
          return list;
        } else
          return v;
      },
      value);
}

Json ToJson(const Analytics::AnalyticsMap& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map.entries()) {
    Json written = ToJson(value);
    // An empty value arrives as null, and its key is dropped.
    if (!written.is_null()) object[key] = std::move(written);
  }
  return object;
}

}  // namespace

std::string AnalyticsEventJson(const Analytics::AnalyticsEventProxy& event) {
  Json json = Json::object();
  json["Name"] = event.Name;
  if (event.Categories) json["Categories"] = *event.Categories;
  json["Data"] = ToJson(event.Data);
  if (event.Payload) json["Payload"] = ToJson(*event.Payload);
  return json.dump(2);
}

void AnalyticsDebuggerSink::SendEvent(Analytics::AnalyticsEvent& analyticsEvent) {
  // Serialised before the list is touched, so a throw here leaves the records unchanged and raises
  // no update.
  std::string data = AnalyticsEventJson(Analytics::AnalyticsEventProxy(analyticsEvent));
  loggedEvents_.push_back({analyticsEvent.Name, std::chrono::system_clock::now(), std::move(data)});
  SinkUpdated.Raise();
}

}  // namespace Calmorren::AnalyticsDebugger
