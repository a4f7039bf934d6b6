/*
 * Holds the non-template part of the codecs: naming, reading and writing record members, and
 * converting floating-point numbers and date-times. The header's templates call in here, and a
 * JsonSerializationException gains a member name at each record level on its way out.
 */
#include "foundation/json_codec.h"

namespace Calmorren::Serialization {

std::string JsonFieldName(std::string_view member_name, JsonNameRule rule, std::string_view explicit_name) {
  switch (rule) {
    case JsonNameRule::Derived: return NoLeadingUnderscoreSnakeCaseNamingStrategy::GetPropertyName(member_name);
    case JsonNameRule::Explicit: return std::string(explicit_name);
    case JsonNameRule::Verbatim: break;
  }
  return std::string(member_name);
}

void WriteJsonMember(Json& object, const std::string& name, Json element, NullValueHandling nulls) {
  if (element.is_null() && nulls == NullValueHandling::Ignore) return;
  object[name] = std::move(element);
}

void ReadJsonMember(const Json& json, const std::string& name, void (*read)(const Json&, void*), void* member) {
  const auto it = json.find(name);
  // An optional member also keeps its constructed value on null, as its codec's reset is not
  // reached from here.
  if (it == json.end() || it->is_null()) return;
  // The message names the member, outermost first ("Bottles: Capacity: …").
  try {
    read(*it, member);
  } catch (const JsonSerializationException& error) {
    throw JsonSerializationException(name + ": " + error.what());
  }
}

double ShortestFloatAsDouble(float value) {
  char text[32];
  // Widening 0.1f directly would give 0.10000000149011612; to_chars yields "0.1", which parses to
  // the double nearest 0.1.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

void ThrowJsonTypeError(std::string_view expected, const Json& json) {
  throw JsonSerializationException("expected " + std::string(expected) + ", found JSON " + json.type_name());
}

Json WriteFloating(double value) {
  // nlohmann::json dumps a non-finite number as null, which would lose the value; ReadFloating
  // turns these texts back.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

void WriteFloatingText(double value, JsonTextWriter& out) {
  if (std::isnan(value)) return out.String("NaN");
  if (std::isinf(value)) return out.String(value > 0 ? "Infinity" : "-Infinity");
  out.Number(value);
}

double ReadFloating(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  // Other strings end here too, so a quoted "1.5" fails instead of being parsed.
  ThrowJsonTypeError("a number", json);
}

void JsonCodec<DateTime>::Read(const Json& json, DateTime& out) {
  if (!json.is_string()) ThrowJsonTypeError("a date-time text", json);
  try {
    out = DateTime::ParseIso(json.get_ref<const std::string&>());
  } catch (const std::invalid_argument& error) {
    // Rethrown as the type ReadJsonMember catches, so the message gains the member's name.
    throw JsonSerializationException(error.what());
  }
}

}  // namespace Calmorren::Serialization
