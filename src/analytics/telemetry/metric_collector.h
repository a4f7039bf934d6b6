#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/telemetry/i_metric_collector.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/logger_helper.h"

namespace Calmorren::Telemetry {

// The shape every collector shares: Setup picks the metrics it can produce,
// and each report passes only for a metric picked.
class MetricCollector : public IMetricCollector {
 public:
  void Setup(const std::optional<std::vector<Metric>>& metricsToCollect) override;

 protected:
  MetricCollector(std::shared_ptr<IMetricReporter> metricReporter, TelemetryLogger logger);

  virtual void SetEnabled(bool enable) = 0;

  void ReportEvent(Metric metric, const std::string& value);
  void ReportEvent(Metric metric, float value);
  void ReportTrace(Metric metric, std::int32_t millisecondsDuration);

  [[nodiscard]] const Logging::ILogger<>& Logger() const { return *logger_; }
  // Expires with the collector: work it left running checks it after a wait.
  [[nodiscard]] std::weak_ptr<const int> Lifetime() const { return lifetime_; }

 private:
  std::set<Metric> enabledMetrics_;
  std::shared_ptr<IMetricReporter> metricReporter_;
  TelemetryLogger logger_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

// Report states of the collectors that report once.
enum class ReportStatus { Undefined = 0, Pending = 1, Sent = 2 };

}  // namespace Calmorren::Telemetry
