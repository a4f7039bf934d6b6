#include "foundation/json_codec.h"

namespace Calmorren::Serialization {

double ShortestFloatAsDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

void ThrowJsonTypeError(std::string_view expected, const Json& json) {
  throw JsonSerializationException("expected " + std::string(expected) + ", found JSON " + json.type_name());
}

Json WriteFloating(double value) {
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
  ThrowJsonTypeError("a number", json);
}

void JsonCodec<DateTime>::Read(const Json& json, DateTime& out) {
  if (!json.is_string()) ThrowJsonTypeError("a date-time text", json);
  try {
    out = DateTime::ParseIso(json.get_ref<const std::string&>());
  } catch (const std::invalid_argument& error) {
    throw JsonSerializationException(error.what());
  }
}

}  // namespace Calmorren::Serialization
