#pragma once

#include <optional>
#include <string>

#include "foundation/json_codec.h"
#include "foundation/json_serializer.h"

namespace Calmorren::LiveOps {

// A member that carries a JSON object, kept as its compact text. A null or
// any value other than an object reads as none, so one odd payload does not
// fail the whole reply; none is written as null, the text as the object.
struct PayloadText {
  std::optional<std::string> Text;
  bool operator==(const PayloadText&) const = default;
};

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
template <>
struct JsonCodec<LiveOps::PayloadText> {
  static Json Write(const LiveOps::PayloadText& value, NullValueHandling) {
    if (!value.Text) return nullptr;
    const std::optional<Json> object = JsonSerializer::Parse(*value.Text);
    if (!object || !object->is_object()) throw JsonSerializationException("payload: the text is not a JSON object");
    return *object;
  }
  static void Read(const Json& json, LiveOps::PayloadText& out) {
    out.Text.reset();
    if (json.is_object()) out.Text = JsonSerializer::Dump(json, /*formatted=*/false);
  }
};
}  // namespace Calmorren::Serialization
