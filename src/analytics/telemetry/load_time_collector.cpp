/*
 * Holds one load time until it can be sent. The time and the enabling may come in either order:
 * ReportTime sends at once when the collector is enabled, otherwise SetEnabled sends the pending
 * time later. The status goes from Undefined through Pending to Sent and never back.
 */
#include "analytics/telemetry/load_time_collector.h"

#include <cmath>

#include "engine/runtime/player_loop.h"
#include "foundation/text_format.h"

namespace Calmorren::Telemetry {

LoadTimeCollector::LoadTimeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                     bool isFirstTime)
    : MetricCollector(std::move(reporter), std::move(logger), {Metric::FirstLoadTime, Metric::SubsequentLoadTime}),
      isFirstTime_(isFirstTime) {}

void LoadTimeCollector::ReportLoadTime(std::int64_t millisecondsSinceStartup) {
  // Both ends are accepted: 0 and 300000 pass, 300001 takes the fallback. The upper bound also
  // keeps the cast at the end within 32 bits.
  if (millisecondsSinceStartup < 0 || millisecondsSinceStartup > kMaxStartupMilliseconds) {
    Write(Logger().Warning(),
          Format("Invalid startup time: {0}ms, using realtimeSinceStartup as fallback", millisecondsSinceStartup));
    const double seconds = engine::PlayerLoop::Current().time().realtime_since_startup();
    ReportTime(static_cast<std::int32_t>(std::trunc(seconds * 1000.0)));
    return;
  }
  ReportTime(static_cast<std::int32_t>(millisecondsSinceStartup));
}

void LoadTimeCollector::ReportTime(std::int32_t milliseconds) {
  // The first time wins; later calls are ignored, even while the first is still pending.
  if (reportStatus_ != ReportStatus::Undefined) return;
  reportedMillisecondsSinceStartup_ = milliseconds;
  reportStatus_ = ReportStatus::Pending;
  if (isEnabled_) Report();
}

void LoadTimeCollector::SetEnabled(bool enable) {
  isEnabled_ = enable;
  if (enable && reportStatus_ == ReportStatus::Pending) Report();
}

void LoadTimeCollector::Report() {
  const Metric metric = isFirstTime_ ? Metric::FirstLoadTime : Metric::SubsequentLoadTime;
  ReportTrace(metric, reportedMillisecondsSinceStartup_);
  ReportEvent(metric, static_cast<float>(reportedMillisecondsSinceStartup_));
  reportStatus_ = ReportStatus::Sent;
}

}  // namespace Calmorren::Telemetry
