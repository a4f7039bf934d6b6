#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/api/analytics_event.h"
#include "foundation/date_time.h"

namespace Calmorren::Analytics {

// One backend record, held as its compact JSON text (members id, name,
// game_type, screen_name, argument_type, argument_value, subgame, payload,
// created_at, app_version, offline, session_id; absent values as null).
struct Stat {
  std::string Json;

  // The record of `analyticsEvent`; `now` stands in for a missing Data
  // "created_at".
  static Stat FromEvent(const AnalyticsEvent& analyticsEvent, std::int32_t id, const DateTime& now);

  // The queue-file element: the byte 1, the text's 7-bit length, the text.
  [[nodiscard]] std::string ToQueueElement() const;
  // The record's "id", the first member of every record FromEvent makes.
  [[nodiscard]] std::optional<std::int32_t> Id() const;

  // Absent unless `element` is exactly such an element holding a JSON object.
  static std::optional<Stat> FromQueueElement(std::string_view element);
};

}  // namespace Calmorren::Analytics
