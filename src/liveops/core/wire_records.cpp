/*
 * Extracts a creative's numeric id from its raw JSON, giving none for anything unusable.
 */
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

std::optional<std::int32_t> CreativeIdOf(const Json& creative) {
  if (!creative.is_object()) return std::nullopt;
  const auto id = creative.find("id");
  if (id == creative.end() || !id->is_number_integer()) return std::nullopt;
  // Read as 64 bits first, so 2147483648 gives no id instead of wrapping to a negative one.
  const auto value = id->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace Calmorren::LiveOps
