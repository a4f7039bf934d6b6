/*
 * Starts the install size measurement at most once per collector, and only when the start-up
 * information says this is the first start.
 */
#include "analytics/telemetry/app_install_size_collector.h"

#include "analytics/telemetry/install_size_helper.h"

namespace Calmorren::Telemetry {

AppInstallSizeCollector::AppInstallSizeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                                 bool isFirstTime)
    : MetricCollector(std::move(reporter), std::move(logger), {Metric::AppInstallSize}), isFirstTime_(isFirstTime) {}

void AppInstallSizeCollector::SetEnabled(bool enable) {
  // On later starts this stays false whatever the caller asks. Switching off and on again does not
  // repeat the report, because reportStatus_ is not reset.
  isEnabled_ = enable && isFirstTime_;
  if (!isEnabled_ || reportStatus_ == ReportStatus::Sent) return;
  // Set before measuring: a failed measurement is not retried this run.
  reportStatus_ = ReportStatus::Sent;
  // Nobody awaits the task, so SetEnabled returns without the measurement's outcome.
  ReportInstallSizeAsync().Forget();
}

engine::Task<> AppInstallSizeCollector::ReportInstallSizeAsync() {
  return ReportMeasurementAsync(Metric::AppInstallSize, InstallSizeHelper::GetInstallSizeKb(),
                                "Failed to report app install size: ");
}

}  // namespace Calmorren::Telemetry
