/*
 * Holds granted items and maps them to and from JSON. The member names are listed once, in the
 * derived type with the backup list; the base type's codec converts through it both ways, so a
 * member added to the base must also be added to that list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/api/payload_text.h"

namespace Calmorren::LiveOps {

// One granted item; "quantity" is read as a 64-bit value.
struct ItemContent {
  std::optional<std::string> uuid;
  std::optional<std::string> itemType;
  std::int64_t quantity = 0;
  PayloadText payload;
  bool operator==(const ItemContent&) const = default;
};
struct CachedItemContent : ItemContent {
  std::optional<std::vector<ItemContent>> backup;
  bool operator==(const CachedItemContent&) const = default;
  GLIMO_JSON_RECORD(CachedItemContent, GLIMO_JSON_NAMED(uuid, "uuid"), GLIMO_JSON_NAMED(itemType, "item_type"),
                    GLIMO_JSON_NAMED(quantity, "quantity"), GLIMO_JSON_NAMED(payload, "payload"),
                    GLIMO_JSON_NAMED(backup, "backup"))
};

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
// ItemContent alone: the members CachedItemContent lists before "backup".
template <>
struct JsonCodec<LiveOps::ItemContent> {
  static Json Write(const LiveOps::ItemContent& value, NullValueHandling nulls) {
    LiveOps::CachedItemContent cached;
    // Assigns the base part only; the backup stays empty.
    static_cast<LiveOps::ItemContent&>(cached) = value;
    Json json = ToJson(cached, nulls);
    // With nulls written, the empty backup could appear as a null member; erasing an absent key
    // does nothing.
    json.erase("backup");
    return json;
  }
  static void Read(const Json& json, LiveOps::ItemContent& out) {
    LiveOps::CachedItemContent cached;
    FromJson(json, cached);
    // Copies the base part, so a "backup" inside a backup entry is dropped and nesting ends at one
    // level.
    out = static_cast<const LiveOps::ItemContent&>(cached);
  }
};
}  // namespace Calmorren::Serialization
