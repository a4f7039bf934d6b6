#pragma once

#include <optional>
#include <set>
#include <vector>

#include "analytics/telemetry/metric.h"

namespace Calmorren::Telemetry {

class IMetricCollector {
 public:
  virtual ~IMetricCollector() = default;
  [[nodiscard]] virtual const std::set<Metric>& CollectableMetrics() const = 0;
  // Collects those of `metricsToCollect` it can produce and switches itself
  // on while there is one; no list leaves it as it is.
  virtual void Setup(const std::optional<std::vector<Metric>>& metricsToCollect) = 0;
};

class ICollectorsRegistry {
 public:
  virtual ~ICollectorsRegistry() = default;
  virtual void SetupCollectors(const std::vector<Metric>& enabledMetrics) = 0;
  virtual void NotifyGameIsPlayable() = 0;
};

}  // namespace Calmorren::Telemetry
