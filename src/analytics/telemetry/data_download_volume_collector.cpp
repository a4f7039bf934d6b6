#include "analytics/telemetry/data_download_volume_collector.h"

#include "analytics/telemetry/collectors_config.h"
#include "analytics/telemetry/install_size_helper.h"

namespace Calmorren::Telemetry {

DataDownloadVolumeCollector::DataDownloadVolumeCollector(std::shared_ptr<IMetricReporter> reporter,
                                                         TelemetryLogger logger,
                                                         std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper,
                                                         bool isFirstTime)
    : MetricCollector(std::move(reporter), std::move(logger)),
      appLifecycleHelper_(std::move(appLifecycleHelper)),
      isFirstTime_(isFirstTime) {}

void DataDownloadVolumeCollector::SetEnabled(bool enable) {
  update_.Reset();
  isEnabled_ = enable && isFirstTime_;
  if (!isEnabled_ || reportStatus_ == ReportStatus::Sent) return;
  reportStatus_ = ReportStatus::Pending;
  update_ = appLifecycleHelper_->Update().Subscribe([this](float deltaTime) { OnUpdate(deltaTime); });
}

void DataDownloadVolumeCollector::OnUpdate(float deltaTime) {
  if (reportStatus_ != ReportStatus::Pending) return;
  elapsedCheckTime_ += deltaTime;
  if (elapsedCheckTime_ < CollectorsConfig::DataDownloadVolume::ReportingIntervalInSeconds) return;
  reportStatus_ = ReportStatus::Sent;
  update_.Reset();
  ReportDownloadedDataSizeAsync().Forget();
}

engine::Task<> DataDownloadVolumeCollector::ReportDownloadedDataSizeAsync() {
  const auto alive = Lifetime();
  try {
    const std::int64_t size = co_await InstallSizeHelper::GetDownloadedContentSizeKb();
    if (alive.expired()) co_return;
    ReportEvent(Metric::DataDownloadVolume, static_cast<float>(size));
  } catch (const std::exception& error) {
    if (!alive.expired()) LogError(Logger(), std::string("Failed to report downloaded data size: ") + error.what());
  }
}

}  // namespace Calmorren::Telemetry
