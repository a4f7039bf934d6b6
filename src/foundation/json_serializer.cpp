#include "foundation/json_serializer.h"

#include "engine/prefs/json_limits.h"

namespace Calmorren::Serialization {

std::string JsonSerializer::Dump(const Json& json, bool formatted) {
  // A text that is not valid UTF-8 is written with U+FFFD in place of each
  // bad sequence: one odd byte must not make a store unsaveable.
  return json.dump(formatted ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> JsonSerializer::Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  engine::CheckJsonNesting(text);
  return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void JsonSerializer::ThrowNoValue(bool found_null) {
  throw JsonSerializationException(found_null ? "Error converting value {null} to a value type."
                                              : "No JSON content found.");
}

}  // namespace Calmorren::Serialization
