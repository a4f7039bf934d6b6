#pragma once

#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/metric_collector.h"

namespace Calmorren::Telemetry {

// The app data folder's size in KiB, once, 60 s of frames after enabling on
// the install's first start.
class DataDownloadVolumeCollector final : public FrameCollector {
 public:
  DataDownloadVolumeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                              std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper, bool isFirstTime);

 protected:
  void SetEnabled(bool enable) override;
  void OnUpdate(float deltaTime) override;

 private:
  engine::Task<> ReportDownloadedDataSizeAsync();

  bool isFirstTime_;
  bool isEnabled_ = false;
  float elapsedCheckTime_ = 0;
  ReportStatus reportStatus_ = ReportStatus::Undefined;
};

}  // namespace Calmorren::Telemetry
