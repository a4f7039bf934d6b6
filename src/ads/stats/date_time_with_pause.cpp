/*
 * Measures the time between two stamps: 100 seconds apart with pause totals 5 and 25 gives 100, or
 * 80 without pauses.
 */
#include "ads/stats/date_time_with_pause.h"

namespace ads {

double DateTimeWithPause::SecondsPassed(bool includePauseTime, const DateTimeWithPause& now) const {
  const double seconds = std::chrono::duration<double>(now.Date - Date).count();
  return includePauseTime ? seconds : seconds - (static_cast<double>(now.Pause) - Pause);
}

}  // namespace ads
