#pragma once

// How values of the game's and the SDK's records map to JSON and back.
//
// A record lists its members once, inside the class:
//
//   struct Override {
//     bool _isEnabled = false;
//     std::string _assetPath;
//     GLIMO_JSON_RECORD(Override, GLIMO_JSON_FIELD(_isEnabled), GLIMO_JSON_FIELD(_assetPath))
//   };
//
// GLIMO_JSON_FIELD names the member by the snake-case rule
// ("_isEnabled" -> "is_enabled"), GLIMO_JSON_NAMED gives the name itself and
// GLIMO_JSON_VERBATIM keeps the member's own name. Members are written in
// the order listed; members the text has but the record does not list are
// skipped on reading, and a JSON null leaves a member as constructed. A value
// that does not fit its member fails naming the member.
// A record with a member function OnDeserialized() has it run right after
// its members were read (for values derived from them).
// Absent values are std::optional. Enumerations are integers unless a
// GLIMO_JSON_ENUM_NAMES declaration gives their texts.
// Each codec builds a Json tree (Write); the built-in ones also write text
// straight into a buffer (WriteText) the way the tree dumps, and a codec of
// its own that has no WriteText is written through its tree.

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_text_writer.h"
#include "foundation/naming_strategy.h"

namespace Calmorren::Serialization {

// Whether absent (null) members and map values are written: files leave
// them out; request bodies write them as null.
enum class NullValueHandling { Ignore, Include };

// A JSON value that does not fit the record type it is read into.
class JsonSerializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonNameRule { Derived, Explicit, Verbatim };

// A member's name in JSON by its rule.
std::string JsonFieldName(std::string_view member_name, JsonNameRule rule, std::string_view explicit_name);

template <class Record, class Member>
class JsonField {
 public:
  JsonField(std::string_view member_name, JsonNameRule rule, std::string_view explicit_name, Member Record::*member)
      : name_(JsonFieldName(member_name, rule, explicit_name)), member_(member) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  Member& of(Record& record) const { return record.*member_; }
  const Member& of(const Record& record) const { return record.*member_; }

 private:
  std::string name_;
  Member Record::*member_;
};

template <class Record, class Member>
JsonField<Record, Member> MakeJsonField(std::string_view member_name, JsonNameRule rule, std::string_view name,
                                        Member Record::*member) {
  return JsonField<Record, Member>(member_name, rule, name, member);
}

#define GLIMO_JSON_RECORD(Type, ...)                         \
  static const auto& JsonFields() {                          \
    using JsonSelf = Type;                                   \
    static const auto fields = std::make_tuple(__VA_ARGS__); \
    return fields;                                           \
  }
#define GLIMO_JSON_FIELD(member)                                                                            \
  ::Calmorren::Serialization::MakeJsonField(#member, ::Calmorren::Serialization::JsonNameRule::Derived, "", \
                                            &JsonSelf::member)
#define GLIMO_JSON_NAMED(member, json_name)                                                                         \
  ::Calmorren::Serialization::MakeJsonField(#member, ::Calmorren::Serialization::JsonNameRule::Explicit, json_name, \
                                            &JsonSelf::member)
#define GLIMO_JSON_VERBATIM(member)                                                                          \
  ::Calmorren::Serialization::MakeJsonField(#member, ::Calmorren::Serialization::JsonNameRule::Verbatim, "", \
                                            &JsonSelf::member)

// Enumerations written by name: declare next to the enumeration (same
// namespace), e.g. GLIMO_JSON_ENUM_NAMES(OverrideType, {OverrideType::JsonFile, "json_file"}).
#define GLIMO_JSON_ENUM_NAMES(Enum, ...)                                             \
  inline const std::vector<std::pair<Enum, std::string_view>>& JsonEnumNames(Enum) { \
    static const std::vector<std::pair<Enum, std::string_view>> names{__VA_ARGS__};  \
    return names;                                                                    \
  }

template <class T>
concept JsonRecord = requires {
  T::JsonFields();
};

template <class T>
concept JsonNamedEnum = std::is_enum_v<T> && requires(T value) {
  JsonEnumNames(value);
};

// Value types read from empty text or null fail; others become absent.
template <class T>
inline constexpr bool kIsJsonValueType = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// The shortest decimal that reads back as the same float, held as a double
// (so 0.1f is written 0.1 and 1.0f is written 1.0).
double ShortestFloatAsDouble(float value);

template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value, NullValueHandling nulls = NullValueHandling::Ignore) {
  return JsonCodec<T>::Write(value, nulls);
}

template <class T>
void FromJson(const Json& json, T& out) {
  JsonCodec<T>::Read(json, out);
}

template <class T>
concept JsonTextCodec = requires(const T& value, NullValueHandling nulls, JsonTextWriter& out) {
  JsonCodec<T>::WriteText(value, nulls, out);
};

// The value as text, as ToJson(value, nulls) dumps.
template <class T>
void WriteJsonText(const T& value, NullValueHandling nulls, JsonTextWriter& out) {
  if constexpr (JsonTextCodec<T>)
    JsonCodec<T>::WriteText(value, nulls, out);
  else
    out.Value(JsonCodec<T>::Write(value, nulls));
}

// A member of an open object; one whose value is null is left out unless
// nulls are included.
template <class T>
void WriteJsonMember(std::string_view name, const T& value, NullValueHandling nulls, JsonTextWriter& out);

[[noreturn]] void ThrowJsonTypeError(std::string_view expected, const Json& json);

template <>
struct JsonCodec<bool> {
  static Json Write(bool value, NullValueHandling) { return value; }
  static void WriteText(bool value, NullValueHandling, JsonTextWriter& out) { out.Bool(value); }
  static void Read(const Json& json, bool& out) {
    if (!json.is_boolean()) ThrowJsonTypeError("a boolean", json);
    out = json.get<bool>();
  }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
  static Json Write(T value, NullValueHandling) { return value; }
  static void WriteText(T value, NullValueHandling, JsonTextWriter& out) {
    if constexpr (std::is_signed_v<T>)
      out.Integer(value);
    else
      out.Unsigned(value);
  }
  static void Read(const Json& json, T& out) {
    if (json.is_number_unsigned()) {
      const auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) OutOfRange(json);
      out = static_cast<T>(value);
    } else if (json.is_number_integer()) {
      const auto value = json.get<std::int64_t>();
      if (!std::in_range<T>(value)) OutOfRange(json);
      out = static_cast<T>(value);
    } else if (json.is_number_float()) {
      const double value = json.get<double>();
      if (std::trunc(value) != value || value < static_cast<double>(std::numeric_limits<T>::min()) ||
          value >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
        OutOfRange(json);
      out = static_cast<T>(value);
    } else {
      ThrowJsonTypeError("an integer", json);
    }
  }
  [[noreturn]] static void OutOfRange(const Json& json) {
    throw JsonSerializationException("JSON integer " + json.dump() + " is out of range");
  }
};

// Non-finite numbers travel as the texts "NaN", "Infinity" and "-Infinity".
Json WriteFloating(double value);
void WriteFloatingText(double value, JsonTextWriter& out);
double ReadFloating(const Json& json);

template <>
struct JsonCodec<double> {
  static Json Write(double value, NullValueHandling) { return WriteFloating(value); }
  static void WriteText(double value, NullValueHandling, JsonTextWriter& out) { WriteFloatingText(value, out); }
  static void Read(const Json& json, double& out) { out = ReadFloating(json); }
};

template <>
struct JsonCodec<float> {
  static Json Write(float value, NullValueHandling) {
    return std::isfinite(value) ? Json(ShortestFloatAsDouble(value)) : WriteFloating(value);
  }
  static void WriteText(float value, NullValueHandling, JsonTextWriter& out) {
    WriteFloatingText(std::isfinite(value) ? ShortestFloatAsDouble(value) : value, out);
  }
  static void Read(const Json& json, float& out) {
    const double value = ReadFloating(json);
    // Values from half an ulp above the largest float would round to infinity.
    if (std::isfinite(value) && std::abs(value) >= std::ldexp(16777215.5, 104))
      throw JsonSerializationException("JSON number " + json.dump() + " is out of range for a float");
    out = static_cast<float>(value);
  }
};

template <>
struct JsonCodec<std::string> {
  static Json Write(const std::string& value, NullValueHandling) { return value; }
  static void WriteText(const std::string& value, NullValueHandling, JsonTextWriter& out) { out.String(value); }
  static void Read(const Json& json, std::string& out) {
    if (!json.is_string()) ThrowJsonTypeError("a string", json);
    out = json.get<std::string>();
  }
};

template <>
struct JsonCodec<DateTime> {
  static Json Write(const DateTime& value, NullValueHandling) { return value.ToIsoString(); }
  static void WriteText(const DateTime& value, NullValueHandling, JsonTextWriter& out) {
    out.String(value.ToIsoText().view());
  }
  static void Read(const Json& json, DateTime& out);
};

template <>
struct JsonCodec<Json> {
  static Json Write(const Json& value, NullValueHandling) { return value; }
  static void WriteText(const Json& value, NullValueHandling, JsonTextWriter& out) { out.Value(value); }
  static void Read(const Json& json, Json& out) { out = json; }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Underlying = std::underlying_type_t<T>;
  static Json Write(T value, NullValueHandling nulls) {
    if constexpr (JsonNamedEnum<T>)
      return std::string(NameOf(value));
    else
      return JsonCodec<Underlying>::Write(static_cast<Underlying>(value), nulls);
  }
  static void WriteText(T value, NullValueHandling nulls, JsonTextWriter& out) {
    if constexpr (JsonNamedEnum<T>)
      out.String(NameOf(value));
    else
      JsonCodec<Underlying>::WriteText(static_cast<Underlying>(value), nulls, out);
  }
  static std::string_view NameOf(T value) {
    for (const auto& [member, name] : JsonEnumNames(value))
      if (member == value) return name;
    throw JsonSerializationException("enumeration value " + std::to_string(static_cast<long long>(value)) +
                                     " has no JSON name");
  }
  static void Read(const Json& json, T& out) {
    if constexpr (JsonNamedEnum<T>) {
      if (!json.is_string()) ThrowJsonTypeError("an enumeration name", json);
      const auto& text = json.get_ref<const std::string&>();
      for (const auto& [member, name] : JsonEnumNames(out)) {
        if (name == text) {
          out = member;
          return;
        }
      }
      throw JsonSerializationException("unknown enumeration name \"" + text + "\"");
    } else {
      Underlying value{};
      JsonCodec<Underlying>::Read(json, value);
      out = static_cast<T>(value);
    }
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value, NullValueHandling nulls) {
    return value ? ToJson(*value, nulls) : Json(nullptr);
  }
  static void WriteText(const std::optional<T>& value, NullValueHandling nulls, JsonTextWriter& out) {
    if (value)
      WriteJsonText(*value, nulls, out);
    else
      out.Null();
  }
  static void Read(const Json& json, std::optional<T>& out) {
    if (json.is_null()) {
      out.reset();
      return;
    }
    T value{};
    FromJson(json, value);
    out = std::move(value);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& values, NullValueHandling nulls) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(ToJson(value, nulls));
    return array;
  }
  static void WriteText(const std::vector<T>& values, NullValueHandling nulls, JsonTextWriter& out) {
    out.BeginArray();
    for (const auto& value : values) {
      out.Element();
      WriteJsonText(value, nulls, out);
    }
    out.EndArray();
  }
  static void Read(const Json& json, std::vector<T>& out) {
    if (!json.is_array()) ThrowJsonTypeError("an array", json);
    std::vector<T> values;
    values.reserve(json.size());
    for (const auto& element : json) FromJson(element, values.emplace_back());
    out = std::move(values);
  }
};

// Map keys are texts in JSON; integer keys are written in decimal.
template <class Key>
struct JsonKey {
  static std::string Write(const std::string& key) { return key; }
  static std::string Read(const std::string& text) { return text; }
};
template <class Key>
requires std::is_integral_v<Key>
struct JsonKey<Key> {
  static std::string Write(Key key) { return std::to_string(key); }
  static Key Read(const std::string& text) {
    Key key{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (error != std::errc() || end != text.data() + text.size())
      throw JsonSerializationException("\"" + text + "\" is not an integer key");
    return key;
  }
};

template <class Map>
struct JsonMapCodec {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;
  static Json Write(const Map& map, NullValueHandling nulls) {
    Json object = Json::object();
    for (const auto& [key, value] : map) {
      Json element = ToJson(value, nulls);
      if (element.is_null() && nulls == NullValueHandling::Ignore) continue;
      object[JsonKey<Key>::Write(key)] = std::move(element);
    }
    return object;
  }
  static void WriteText(const Map& map, NullValueHandling nulls, JsonTextWriter& out) {
    out.BeginObject();
    for (const auto& [key, value] : map) WriteJsonMember(JsonKey<Key>::Write(key), value, nulls, out);
    out.EndObject();
  }
  static void Read(const Json& json, Map& out) {
    if (!json.is_object()) ThrowJsonTypeError("an object", json);
    Map map;
    for (const auto& [key, element] : json.items()) FromJson(element, map[JsonKey<Key>::Read(key)]);
    out = std::move(map);
  }
};

template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : JsonMapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>> : JsonMapCodec<std::unordered_map<K, V, H, E, A>> {};
// Keeps the members' order.
template <class K, class V, class L, class A>
struct JsonCodec<nlohmann::ordered_map<K, V, L, A>> : JsonMapCodec<nlohmann::ordered_map<K, V, L, A>> {};

// What every member of every record does, out of line so each field costs a
// call, not a copy: writing skips an ignored null; reading skips an absent
// or null member and names the member in a failure.
void WriteJsonMember(Json& object, const std::string& name, Json element, NullValueHandling nulls);
void ReadJsonMember(const Json& json, const std::string& name, void (*read)(const Json&, void*), void* member);

template <class T>
void ReadJsonInto(const Json& json, void* out) {
  FromJson(json, *static_cast<T*>(out));
}

template <JsonRecord T>
struct JsonCodec<T> {
  static Json Write(const T& record, NullValueHandling nulls) {
    Json object = Json::object();
    std::apply(
        [&](const auto&... field) {
          (WriteJsonMember(object, field.name(), ToJson(field.of(record), nulls), nulls), ...);
        },
        T::JsonFields());
    return object;
  }
  static void WriteText(const T& record, NullValueHandling nulls, JsonTextWriter& out) {
    out.BeginObject();
    std::apply([&](const auto&... field) { (WriteJsonMember(field.name(), field.of(record), nulls, out), ...); },
               T::JsonFields());
    out.EndObject();
  }
  static void Read(const Json& json, T& record) {
    if (!json.is_object()) ThrowJsonTypeError("an object", json);
    std::apply(
        [&](const auto&... field) {
          (ReadJsonMember(json, field.name(), &ReadJsonInto<std::remove_cvref_t<decltype(field.of(record))>>,
                          &field.of(record)),
           ...);
        },
        T::JsonFields());
    if constexpr (requires { record.OnDeserialized(); }) record.OnDeserialized();
  }
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// Whether the value's Json is null, known without building it where its
// codec writes text.
template <class T>
bool IsJsonNull(const T& value, NullValueHandling nulls) {
  if constexpr (std::is_same_v<T, Json>)
    return value.is_null();
  else if constexpr (kIsOptional<T>)
    return !value || IsJsonNull(*value, nulls);
  else if constexpr (JsonTextCodec<T>)
    return false;
  else
    return JsonCodec<T>::Write(value, nulls).is_null();
}

template <class T>
void WriteJsonMember(std::string_view name, const T& value, NullValueHandling nulls, JsonTextWriter& out) {
  if constexpr (JsonTextCodec<T>) {
    if (nulls == NullValueHandling::Ignore && IsJsonNull(value, nulls)) return;
    out.Key(name);
    JsonCodec<T>::WriteText(value, nulls, out);
  } else {
    // Built once: the tree tells whether it is null and is then written.
    const Json json = JsonCodec<T>::Write(value, nulls);
    if (json.is_null() && nulls == NullValueHandling::Ignore) return;
    out.Key(name);
    out.Value(json);
  }
}

}  // namespace Calmorren::Serialization
