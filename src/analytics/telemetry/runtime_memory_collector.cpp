/*
 * Adds up frame time until the reporting interval is reached, then sends the recorder's last value
 * and starts counting again. SetEnabled starts the recorder and the frame listening together, and
 * OnUpdate calls it to stop both when the run's quota is used up.
 */
#include "analytics/telemetry/runtime_memory_collector.h"

#include "analytics/telemetry/collectors_config.h"

namespace Calmorren::Telemetry {

namespace Config = CollectorsConfig::RuntimeMemory;

RuntimeMemoryCollector::RuntimeMemoryCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                               std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper)
    : FrameCollector(std::move(reporter), std::move(logger), {Metric::RuntimeMemory}, std::move(appLifecycleHelper)) {}

void RuntimeMemoryCollector::SetEnabled(bool enable) {
  ListenToFrames(false);
  systemMemoryRecorder_.Stop();
  // The report counter is not reset on disabling, so enabling again continues the same quota.
  if (!enable || reportsCounter_ >= Config::ReportsToBeSent) return;
  systemMemoryRecorder_.Start();
  ListenToFrames(true);
}

void RuntimeMemoryCollector::OnUpdate(float deltaTime) {
  elapsedReportTime_ += deltaTime;
  if (elapsedReportTime_ < Config::ReportingIntervalInSeconds) return;
  elapsedReportTime_ = 0;
  // Shifting by 20 divides bytes by 1048576 and drops the remainder: 157810688 bytes, or 150.5
  // MiB, is sent as 150.
  ReportEvent(Metric::RuntimeMemory, static_cast<float>(systemMemoryRecorder_.LastValue() >> 20));
  if (++reportsCounter_ >= Config::ReportsToBeSent) SetEnabled(false);
}

}  // namespace Calmorren::Telemetry
