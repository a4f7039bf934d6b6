#pragma once

#include "analytics/telemetry/metric_collector.h"
#include "engine/async/task.h"

namespace Calmorren::Telemetry {

// The installed package's size in KiB, once, on the install's first start.
class AppInstallSizeCollector final : public MetricCollector {
 public:
  AppInstallSizeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger, bool isFirstTime);

 protected:
  void SetEnabled(bool enable) override;

 private:
  engine::Task<> ReportInstallSizeAsync();

  bool isFirstTime_;
  // Undefined, then Sent (never Pending).
  ReportStatus reportStatus_ = ReportStatus::Undefined;
  bool isEnabled_ = false;
};

}  // namespace Calmorren::Telemetry
