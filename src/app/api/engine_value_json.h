#pragma once

#include "engine/runtime/math.h"
#include "foundation/json_codec.h"

// Points inside asset records as {"x","y"}; a member left out keeps its
// default.
namespace Calmorren::Serialization {

template <>
struct JsonCodec<engine::Vector2> {
  static Json Write(const engine::Vector2& v, NullValueHandling nulls) {
    return Json{{"x", ToJson(v.x, nulls)}, {"y", ToJson(v.y, nulls)}};
  }
  static void Read(const Json& json, engine::Vector2& out) {
    if (!json.is_object()) ThrowJsonTypeError("a point object", json);
    ReadMember(json, "x", out.x);
    ReadMember(json, "y", out.y);
  }
  static void ReadMember(const Json& json, const char* name, float& out) {
    if (const auto it = json.find(name); it != json.end()) FromJson(*it, out);
  }
};

}  // namespace Calmorren::Serialization
