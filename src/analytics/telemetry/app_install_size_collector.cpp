#include "analytics/telemetry/app_install_size_collector.h"

#include "analytics/telemetry/install_size_helper.h"

namespace Calmorren::Telemetry {

AppInstallSizeCollector::AppInstallSizeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                                 bool isFirstTime)
    : MetricCollector(std::move(reporter), std::move(logger)), isFirstTime_(isFirstTime) {}

void AppInstallSizeCollector::SetEnabled(bool enable) {
  isEnabled_ = enable && isFirstTime_;
  if (!isEnabled_ || reportStatus_ == ReportStatus::Sent) return;
  // Set before measuring: a failed measurement is not retried this run.
  reportStatus_ = ReportStatus::Sent;
  ReportInstallSizeAsync().Forget();
}

engine::Task<> AppInstallSizeCollector::ReportInstallSizeAsync() {
  const auto alive = Lifetime();
  try {
    const std::int64_t size = co_await InstallSizeHelper::GetInstallSizeKb();
    if (alive.expired()) co_return;
    ReportEvent(Metric::AppInstallSize, static_cast<float>(size));
  } catch (const std::exception& error) {
    if (!alive.expired()) LogError(Logger(), std::string("Failed to report app install size: ") + error.what());
  }
}

}  // namespace Calmorren::Telemetry
