#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/date_time.h"

namespace Calmorren::LiveOps {

// The clock live-ops compares server times with (UTC).
class ITime {
 public:
  virtual ~ITime() = default;
  [[nodiscard]] virtual DateTime GetNowDataTime() const = 0;
};

// The UTC date-time `seconds` after 1970-01-01.
inline DateTime FromUnixSeconds(std::int64_t seconds) {
  return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc) +
         std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
}

class LiveOpsTime final : public ITime {
 public:
  [[nodiscard]] DateTime GetNowDataTime() const override { return DateTime::UtcNow(); }
};

}  // namespace Calmorren::LiveOps
