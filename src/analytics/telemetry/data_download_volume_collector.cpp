#include "analytics/telemetry/data_download_volume_collector.h"

#include "analytics/telemetry/collectors_config.h"
#include "analytics/telemetry/install_size_helper.h"

namespace Calmorren::Telemetry {

DataDownloadVolumeCollector::DataDownloadVolumeCollector(std::shared_ptr<IMetricReporter> reporter,
                                                         TelemetryLogger logger,
                                                         std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper,
                                                         bool isFirstTime)
    : FrameCollector(std::move(reporter), std::move(logger), {Metric::DataDownloadVolume},
                     std::move(appLifecycleHelper)),
      isFirstTime_(isFirstTime) {}

void DataDownloadVolumeCollector::SetEnabled(bool enable) {
  ListenToFrames(false);
  isEnabled_ = enable && isFirstTime_;
  if (!isEnabled_ || reportStatus_ == ReportStatus::Sent) return;
  reportStatus_ = ReportStatus::Pending;
  ListenToFrames(true);
}

void DataDownloadVolumeCollector::OnUpdate(float deltaTime) {
  if (reportStatus_ != ReportStatus::Pending) return;
  elapsedCheckTime_ += deltaTime;
  if (elapsedCheckTime_ < CollectorsConfig::DataDownloadVolume::ReportingIntervalInSeconds) return;
  reportStatus_ = ReportStatus::Sent;
  ListenToFrames(false);
  ReportDownloadedDataSizeAsync().Forget();
}

engine::Task<> DataDownloadVolumeCollector::ReportDownloadedDataSizeAsync() {
  return ReportMeasurementAsync(Metric::DataDownloadVolume, InstallSizeHelper::GetDownloadedContentSizeKb(),
                                "Failed to report downloaded data size: ");
}

}  // namespace Calmorren::Telemetry
