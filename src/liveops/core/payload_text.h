#pragma once

#include <optional>
#include <string>

#include "foundation/json_codec.h"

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
  static Json Write(const LiveOps::PayloadText& value, NullValueHandling);
  static void Read(const Json& json, LiveOps::PayloadText& out);
};
}  // namespace Calmorren::Serialization
