/*
 * Adds up frame time and reports how far the battery level fell since the last usable reading.
 * SetEnabled takes the starting level and begins listening to frames; OnUpdate drives the reports
 * and switches the collector off once its quota is used.
 */
#include "analytics/telemetry/battery_collector.h"

#include <algorithm>
#include <cmath>

#include "analytics/telemetry/collectors_config.h"
#include "analytics/telemetry/device_status.h"

namespace Calmorren::Telemetry {

namespace Config = CollectorsConfig::Battery;

BatteryCollector::BatteryCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                   std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper)
    : FrameCollector(std::move(reporter), std::move(logger), {Metric::BatteryConsumption},
                     std::move(appLifecycleHelper)) {}

void BatteryCollector::SetEnabled(bool enable) {
  if (enable == isEnabled_) return;
  // The counter is not reset, so enabling again after the last attempt takes the other branch and
  // the collector stays off.
  if (enable && reportsCounter_ < Config::ReportsToBeSent) {
    lastLevel_ = DeviceStatus::BatteryLevel();
    ListenToFrames(true);
    isEnabled_ = true;
  } else {
    ListenToFrames(false);
    isEnabled_ = false;
  }
}

void BatteryCollector::OnUpdate(float deltaTime) {
  elapsedReportTime_ += deltaTime;
  if (elapsedReportTime_ < Config::ReportingIntervalInSeconds) return;
  elapsedReportTime_ = 0;
  ReportBatteryConsumption();
  // Counts attempts even when no level could be read.
  if (++reportsCounter_ >= Config::ReportsToBeSent) SetEnabled(false);
}

void BatteryCollector::ReportBatteryConsumption() {
  if (DeviceStatus::GetBatteryStatus() == BatteryStatus::Unknown) return;
  const float level = DeviceStatus::BatteryLevel();
  // An unreadable level leaves lastLevel_ alone, so the next report covers the longer span. From
  // 0.80 to 0.78 it reports about 0.02; a rise is clamped to 0.
  if (std::abs(level - Config::UnknownBatteryLevel) < 1e-5f) return;
  ReportEvent(Metric::BatteryConsumption, std::max(0.0f, lastLevel_ - level));
  lastLevel_ = level;
}

}  // namespace Calmorren::Telemetry
