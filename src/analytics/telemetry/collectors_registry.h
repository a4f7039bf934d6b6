#pragma once

#include <memory>
#include <vector>

#include "analytics/telemetry/i_metric_collector.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/load_time_collector.h"

namespace Calmorren::Telemetry {

// Every collector, made once in a fixed order.
class CollectorsRegistry final : public ICollectorsRegistry {
 public:
  CollectorsRegistry(std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                     std::shared_ptr<IMetricReporter> metricReporter, std::shared_ptr<ITelemetryAdsHelper> adsHelper,
                     const ITelemetryStartupInfoProvider& startupInfoProvider, TelemetryLogger logger);

  // In creation order; an error of one collector ends the loop and travels
  // on, leaving those before it set up.
  void SetupCollectors(const std::vector<Metric>& enabledMetrics) override;
  void NotifyGameIsPlayable() override;

  [[nodiscard]] const std::vector<std::shared_ptr<IMetricCollector>>& collectors() const { return collectors_; }

 private:
  std::shared_ptr<LoadTimeCollector> loadTimeCollector_;
  std::vector<std::shared_ptr<IMetricCollector>> collectors_;
};

}  // namespace Calmorren::Telemetry
