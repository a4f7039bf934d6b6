#pragma once

#include "foundation/date_time.h"

namespace ads {

// A UTC time stamp with the host's total pause seconds at that moment, so
// the time since it can leave the pauses out.
struct DateTimeWithPause {
  Calmorren::DateTime Date;
  float Pause = 0;

  // Seconds from this stamp to `now`; without `includePauseTime`, minus the
  // pause time that accrued in between.
  [[nodiscard]] double SecondsPassed(bool includePauseTime, const DateTimeWithPause& now) const;
};

}  // namespace ads
