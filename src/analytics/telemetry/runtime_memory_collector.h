#pragma once

#include "analytics/telemetry/device_status.h"
#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/metric_collector.h"

namespace Calmorren::Telemetry {

// The process's used memory in whole MiB, every 60 s of frames, six times a run.
class RuntimeMemoryCollector final : public FrameCollector {
 public:
  RuntimeMemoryCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                         std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper);

 protected:
  void SetEnabled(bool enable) override;
  void OnUpdate(float deltaTime) override;

 private:
  SystemMemoryRecorder systemMemoryRecorder_;
  std::int32_t reportsCounter_ = 0;
  float elapsedReportTime_ = 0;
};

}  // namespace Calmorren::Telemetry
