#include "foundation/json_serializer.h"

namespace Calmorren::Serialization {

std::string JsonSerializer::Dump(const Json& json, bool formatted) { return json.dump(formatted ? 2 : -1); }

std::optional<Json> JsonSerializer::Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void JsonSerializer::ThrowNoValue(bool found_null) {
  throw JsonSerializationException(found_null ? "Error converting value {null} to a value type."
                                              : "No JSON content found.");
}

}  // namespace Calmorren::Serialization
