#include "liveops/core/wire_records.h"

namespace Calmorren::Serialization {

namespace {
// The members ItemContent shares with CachedItemContent.
LiveOps::CachedItemContent AsCached(const LiveOps::ItemContent& value) {
  LiveOps::CachedItemContent cached;
  static_cast<LiveOps::ItemContent&>(cached) = value;
  return cached;
}
}  // namespace

Json JsonCodec<LiveOps::ItemContent>::Write(const LiveOps::ItemContent& value, NullValueHandling nulls) {
  Json json = ToJson(AsCached(value), nulls);
  json.erase("backup");
  return json;
}

void JsonCodec<LiveOps::ItemContent>::Read(const Json& json, LiveOps::ItemContent& out) {
  LiveOps::CachedItemContent cached;
  FromJson(json, cached);
  out = static_cast<const LiveOps::ItemContent&>(cached);
}

}  // namespace Calmorren::Serialization

namespace Calmorren::LiveOps {

std::optional<std::int32_t> CreativeIdOf(const Json& creative) {
  if (!creative.is_object()) return std::nullopt;
  const auto id = creative.find("id");
  if (id == creative.end() || !id->is_number_integer()) return std::nullopt;
  const auto value = id->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace Calmorren::LiveOps
