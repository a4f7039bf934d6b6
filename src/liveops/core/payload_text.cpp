/*
 * Embeds payload text in JSON as an object instead of a quoted string, and turns such an object
 * back into compact text.
 */
#include "liveops/core/payload_text.h"

#include "foundation/json_serializer.h"

namespace Calmorren::Serialization {

Json JsonCodec<LiveOps::PayloadText>::Write(const LiveOps::PayloadText& value, NullValueHandling) {
  if (!value.Text) return nullptr;
  const std::optional<Json> object = JsonSerializer::Parse(*value.Text);
  if (!object || !object->is_object()) throw JsonSerializationException("payload: the text is not a JSON object");
  return *object;
}

void JsonCodec<LiveOps::PayloadText>::Read(const Json& json, LiveOps::PayloadText& out) {
  // Cleared first, so null or any other non-object leaves the text absent, not holding an earlier
  // value.
  out.Text.reset();
  if (json.is_object()) out.Text = JsonSerializer::Dump(json, /*formatted=*/false);
}

}  // namespace Calmorren::Serialization
