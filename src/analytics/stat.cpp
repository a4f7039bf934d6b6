/*
 * Builds the JSON text of a backend record by hand, wraps it as a binary queue element, and
 * unwraps and checks such elements when they are read back. The member order is fixed by
 * FromEvent, and Id depends on it because it reads the number straight from the start of the text
 * without parsing the JSON. ToQueueElement and FromQueueElement must change together, since one
 * checks exactly the layout the other writes.
 */
#include "analytics/stat.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "analytics/analytics_json.h"
#include "analytics/seven_bit_int.h"
#include "analytics/utc_text.h"
#include "engine/net/network_reachability.h"
#include "engine/runtime/application.h"

namespace Calmorren::Analytics {
namespace {

constexpr char kElementMarker = 1;

// The text form of a Data value, as the record's text members take it.
std::optional<std::string> TextOf(const AnalyticsEvent& analyticsEvent, const std::string& key) {
  // A missing key and an explicit null both come back absent, and so end up as JSON null. Types
  // not handled by the branches below fall through to their JSON text.
  const AnalyticsValue* value = analyticsEvent.Data.Find(key);
  if (value == nullptr || std::holds_alternative<std::monostate>(*value)) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  if (const auto* flag = std::get_if<bool>(value)) return *flag ? "True" : "False";
  if (const auto* number = std::get_if<Decimal>(value)) return number->text();
  std::string json;
  AppendJson(json, *value);
  return json;
}

void AppendMember(std::string& out, std::string_view key) {
  // A size of 1 means only the opening brace has been written, so the first member gets no comma.
  // The key is not escaped and must be a plain literal.
  if (out.size() > 1) out += ',';
  out += '"';
  out += key;
  out += "\":";
}

void AppendOptionalText(std::string& out, const std::optional<std::string>& text) {
  if (text)
    AppendJsonString(out, *text);
  else
    out += "null";
}

}  // namespace

Stat Stat::FromEvent(const AnalyticsEvent& analyticsEvent, std::int32_t id, const DateTime& now) {
  std::string json = "{";
  AppendMember(json, "id");
  json += std::to_string(id);
  AppendMember(json, "name");
  AppendJsonString(json, analyticsEvent.Name);
  for (const char* key : {"game_type", "screen_name", "argument_type", "argument_value", "subgame"}) {
    AppendMember(json, key);
    AppendOptionalText(json, TextOf(analyticsEvent, key));
  }
  AppendMember(json, "payload");
  // An empty payload is written as null, just like an absent one.
  if (analyticsEvent.Payload && !analyticsEvent.Payload->empty())
    AppendJson(json, *analyticsEvent.Payload);
  else
    json += "null";
  AppendMember(json, "created_at");
  AppendJsonString(json, TextOf(analyticsEvent, "created_at").value_or(ToRoundTripUtcText(now)));
  AppendMember(json, "app_version");
  AppendJsonString(json, engine::Application::Version());
  AppendMember(json, "offline");
  // Reachability is sampled when the record is made, not when it is sent.
  json += engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable ? "true" : "false";
  AppendMember(json, "session_id");
  const AnalyticsValue* session = analyticsEvent.Data.Find("session_number");
  // Only an int32 value counts as the session number; a missing key or another type gives 0.
  const auto* number = session ? std::get_if<std::int32_t>(session) : nullptr;
  json += std::to_string(number ? *number : 0);
  json += '}';
  return Stat{std::move(json)};
}

std::string Stat::ToQueueElement() const {
  std::string element(1, kElementMarker);
  // The length counts bytes, not characters. A 200-byte text gives the marker, C8 01 and the text,
  // 203 bytes in all.
  AppendSevenBitLength(element, static_cast<std::uint32_t>(Json.size()));
  element += Json;
  return element;
}

std::optional<std::int32_t> Stat::Id() const {
  // Matches only the compact form without spaces. For {"id":17,"name":... parsing starts after the
  // colon and stops at the comma, giving 17; a number outside int32 gives no id.
  constexpr std::string_view kPrefix = R"({"id":)";
  if (!Json.starts_with(kPrefix)) return std::nullopt;
  std::int32_t id = 0;
  const char* begin = Json.data() + kPrefix.size();
  const auto [end, error] = std::from_chars(begin, Json.data() + Json.size(), id);
  if (error != std::errc() || end == begin) return std::nullopt;
  return id;
}

std::optional<Stat> Stat::FromQueueElement(std::string_view element) {
  if (element.empty() || element[0] != kElementMarker) return std::nullopt;
  const auto length = ReadSevenBitLength(element.substr(1));
  // Marker, prefix and text must fill the element exactly, so both a truncated text and trailing
  // bytes are rejected.
  if (!length || 1 + length->bytes + length->value != element.size()) return std::nullopt;
  std::string json(element.substr(1 + length->bytes));
  // A stored text goes verbatim into request bodies: it must be one object.
  if (!nlohmann::json::accept(json) || json.front() != '{') return std::nullopt;
  return Stat{std::move(json)};
}

}  // namespace Calmorren::Analytics
