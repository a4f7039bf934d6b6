#pragma once

#include "engine/runtime/math.h"
#include "foundation/json_codec.h"

namespace Calmorren::Serialization {

// A position as the engine serialises it: {"x": …, "y": …, "z": …}; absent
// coordinates stay 0.
template <>
struct JsonCodec<engine::Vector3> {
  struct Fields {
    float x = 0;
    float y = 0;
    float z = 0;
    GLIMO_JSON_RECORD(Fields, GLIMO_JSON_VERBATIM(x), GLIMO_JSON_VERBATIM(y), GLIMO_JSON_VERBATIM(z))
  };
  static Json Write(const engine::Vector3& value, NullValueHandling nulls) {
    return ToJson(Fields{value.x, value.y, value.z}, nulls);
  }
  static void Read(const Json& json, engine::Vector3& out) {
    Fields fields{out.x, out.y, out.z};
    FromJson(json, fields);
    out = engine::Vector3{fields.x, fields.y, fields.z};
  }
};

}  // namespace Calmorren::Serialization
