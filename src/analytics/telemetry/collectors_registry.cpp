/*
 * Creates the full set of metric collectors around one shared reporter and lifecycle helper, then
 * passes set-up and the playable signal on to them. Construction only builds the collectors;
 * SetupCollectors hands them the enabled metrics.
 */
#include "analytics/telemetry/collectors_registry.h"

#include "analytics/telemetry/app_install_size_collector.h"
#include "analytics/telemetry/battery_collector.h"
#include "analytics/telemetry/data_download_volume_collector.h"
#include "analytics/telemetry/fps_collector.h"
#include "analytics/telemetry/resume_time_collector.h"
#include "analytics/telemetry/runtime_memory_collector.h"
#include "analytics/telemetry/startup_time_helper.h"
#include "analytics/telemetry/thermal_state_collector.h"

namespace Calmorren::Telemetry {

CollectorsRegistry::CollectorsRegistry(std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                       std::shared_ptr<IMetricReporter> metricReporter,
                                       std::shared_ptr<ITelemetryAdsHelper> adsHelper,
                                       const ITelemetryStartupInfoProvider& startupInfoProvider,
                                       TelemetryLogger logger) {
  // Read once, so the load time, install size and download volume collectors all work from the
  // same answer.
  const bool isFirstTime = startupInfoProvider.FirstStartup();
  // Kept in its own member as well as in the list, because NotifyGameIsPlayable needs the concrete
  // type for ReportLoadTime. Both pointers share one object.
  loadTimeCollector_ = std::make_shared<LoadTimeCollector>(metricReporter, logger, isFirstTime);
  // The reporter, logger and lifecycle helper are copied for each collector that takes them. The
  // ads helper is moved because only ResumeTimeCollector uses it; a second user would need a copy
  // made before that move.
  collectors_ = {
      loadTimeCollector_,
      std::make_shared<FPSCollector>(metricReporter, logger, lifecycleHelper),
      std::make_shared<RuntimeMemoryCollector>(metricReporter, logger, lifecycleHelper),
      std::make_shared<ThermalStateCollector>(metricReporter, logger, lifecycleHelper),
      std::make_shared<BatteryCollector>(metricReporter, logger, lifecycleHelper),
      std::make_shared<ResumeTimeCollector>(metricReporter, logger, lifecycleHelper, std::move(adsHelper)),
      std::make_shared<AppInstallSizeCollector>(metricReporter, logger, isFirstTime),
      std::make_shared<DataDownloadVolumeCollector>(metricReporter, logger, lifecycleHelper, isFirstTime),
  };
}

void CollectorsRegistry::SetupCollectors(const std::vector<Metric>& enabledMetrics) {
  // Every collector receives the same complete list, in the order of the table above, with load
  // time first.
  for (const auto& collector : collectors_) collector->Setup(enabledMetrics);
}

void CollectorsRegistry::NotifyGameIsPlayable() {
  // The time is taken at this call, so the moment the caller signals decides the load time
  // reported.
  loadTimeCollector_->ReportLoadTime(StartupTimeHelper::GetTimeFromStartup());
}

}  // namespace Calmorren::Telemetry
