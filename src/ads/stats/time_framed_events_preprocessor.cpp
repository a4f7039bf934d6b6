/*
 * Withholds events from delivery once the configured hours since install have passed, by emptying
 * the event's own sink map; the hub's other steps still run.
 */
#include "ads/stats/time_framed_events_preprocessor.h"

#include "foundation/logger_factory.h"

namespace ads {

bool TimeFrameChecker::IsTimeFrameEnded() const {
  const TimeFrameConfig config = timeFrameConfigDataSource_->Load().Result.value_or(TimeFrameConfig{});
  const double hours =
      std::chrono::duration<double, std::ratio<3600>>(dateTimeProvider_->UtcNow() - appInfoProvider_->InstallDate())
          .count();
  // Strictly greater: with a time frame of 24, exactly 24.0 hours is still inside.
  return hours > config.TimeFrameInHours;
}

void TimeFramedEventsPreprocessor::ProcessEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent) {
  if (!checker_.IsTimeFrameEnded()) return;
  Calmorren::Logging::Log::Verbose("[KVRSDK][Analytics] Time frame ended, not sending event \"" + analyticsEvent.Name +
                                   "\"");
  analyticsEvent.Sinks = {};
}

}  // namespace ads
