#pragma once

#include <cstdint>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

// Reply enums read leniently: a name no member has (or a value of another
// JSON type) reads as None; a number reads as that value.
template <class E>
struct FallbackEnumCodec {
  static Serialization::Json Write(E value, Serialization::NullValueHandling nulls) {
    for (const auto& [member, name] : JsonEnumNames(value))
      if (member == value) return std::string(name);
    return Serialization::JsonCodec<std::int32_t>::Write(static_cast<std::int32_t>(value), nulls);
  }
  static void Read(const Serialization::Json& json, E& out) {
    out = E::None;
    if (json.is_number_integer()) {
      const auto number = json.get<std::int64_t>();
      if (number >= INT32_MIN && number <= INT32_MAX) out = static_cast<E>(number);
      return;
    }
    if (!json.is_string()) return;
    const auto& text = json.get_ref<const std::string&>();
    for (const auto& [member, name] : JsonEnumNames(out))
      if (name == text) out = member;
  }
};

}  // namespace Calmorren::LiveOps
