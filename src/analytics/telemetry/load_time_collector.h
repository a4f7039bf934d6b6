#pragma once

#include "analytics/telemetry/metric_collector.h"

namespace Calmorren::Telemetry {

// The time until the game became playable, once per run: a first load on
// the install's first start, a subsequent load on every other.
class LoadTimeCollector final : public MetricCollector {
 public:
  static constexpr std::int64_t kMaxStartupMilliseconds = 300000;

  LoadTimeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger, bool isFirstTime);

  // Out-of-range values are replaced by the engine's time since start-up.
  void ReportLoadTime(std::int64_t millisecondsSinceStartup);

 protected:
  void SetEnabled(bool enable) override;

 private:
  void ReportTime(std::int32_t milliseconds);
  void Report();

  bool isFirstTime_;
  ReportStatus reportStatus_ = ReportStatus::Undefined;
  bool isEnabled_ = false;
  std::int32_t reportedMillisecondsSinceStartup_ = 0;
};

}  // namespace Calmorren::Telemetry
