#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json_codec.h"

namespace Calmorren::Serialization {

// Turns records into JSON text and back. Files use the default policy
// (absent members left out); request bodies use NullValueHandling::Include.
// Reader and writer errors are thrown to the caller (nlohmann::json's
// exceptions or JsonSerializationException); callers map them to codes.
class JsonSerializer final {
 public:
  explicit JsonSerializer(NullValueHandling nulls = NullValueHandling::Ignore) : nulls_(nulls) {}

  // Indented: two spaces per level, "name": value, LF between lines and
  // none after the last. Compact: no white space between tokens. Invalid
  // UTF-8 in texts is written as U+FFFD.
  template <class T>
  [[nodiscard]] std::string ToText(const T& data, bool formatted) const {
    std::string text;
    WriteText(data, formatted, text);
    return text;
  }
  // The same text in place of `text`'s, in its storage: a record saved
  // again and again reuses one buffer.
  template <class T>
  void WriteText(const T& data, bool formatted, std::string& text) const {
    text.clear();
    JsonTextWriter out(text, formatted);
    WriteJsonText(data, nulls_, out);
  }

  // Empty text and the literal null give an absent value; a value type
  // (number, bool, enumeration) fails instead, as it cannot be absent.
  template <class T>
  [[nodiscard]] std::optional<T> FromText(std::string_view text) const {
    const std::optional<Json> json = Parse(text);
    if (!json || json->is_null()) {
      if constexpr (kIsJsonValueType<T>) ThrowNoValue(json.has_value());
      return std::nullopt;
    }
    T value{};
    FromJson(*json, value);
    return value;
  }

  static std::string Dump(const Json& json, bool formatted);
  // Absent when the text holds no JSON token at all; comments are allowed.
  // Text nested deeper than engine::kMaxJsonNesting throws
  // engine::JsonNestingError.
  static std::optional<Json> Parse(std::string_view text);

 private:
  [[noreturn]] static void ThrowNoValue(bool found_null);

  NullValueHandling nulls_;
};

// Adds one member per map entry to `object`, in the map's order; a key the
// object already has fails as a duplicate. An absent map adds nothing.
template <class Map>
void AddFromDictionary(Json& object, const std::optional<Map>& data) {
  if (!data) return;
  for (const auto& [key, value] : *data) {
    const std::string name = JsonKey<typename Map::key_type>::Write(key);
    if (object.contains(name))
      throw JsonSerializationException("Can not add property " + name +
                                       ": a property with the same name already exists on the object");
    object[name] = ToJson(value, NullValueHandling::Include);
  }
}

}  // namespace Calmorren::Serialization
