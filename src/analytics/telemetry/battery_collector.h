#pragma once

#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/metric_collector.h"

namespace Calmorren::Telemetry {

// The battery level's drop over each 300 s of frames (0 while charging),
// six attempts a run.
class BatteryCollector final : public FrameCollector {
 public:
  BatteryCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                   std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper);

 protected:
  void SetEnabled(bool enable) override;
  void OnUpdate(float deltaTime) override;

 private:
  void ReportBatteryConsumption();

  bool isEnabled_ = false;
  float lastLevel_ = 0;
  std::int32_t reportsCounter_ = 0;
  float elapsedReportTime_ = 0;
};

}  // namespace Calmorren::Telemetry
