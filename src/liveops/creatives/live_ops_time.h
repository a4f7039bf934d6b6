#pragma once

#include "foundation/date_time.h"

namespace Calmorren::LiveOps {

// The clock live-ops compares server times with (UTC).
class ITime {
 public:
  virtual ~ITime() = default;
  [[nodiscard]] virtual DateTime GetNowDataTime() const = 0;
};

class LiveOpsTime final : public ITime {
 public:
  [[nodiscard]] DateTime GetNowDataTime() const override { return DateTime::UtcNow(); }
};

}  // namespace Calmorren::LiveOps
