#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/telemetry/i_metric_collector.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/logger_helper.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace Calmorren::Telemetry {

// The shape every collector shares: Setup picks the metrics it can produce,
// and each report passes only for a metric picked.
class MetricCollector : public IMetricCollector {
 public:
  [[nodiscard]] const std::set<Metric>& CollectableMetrics() const final { return collectableMetrics_; }
  void Setup(const std::optional<std::vector<Metric>>& metricsToCollect) override;

 protected:
  MetricCollector(std::shared_ptr<IMetricReporter> metricReporter, TelemetryLogger logger,
                  std::set<Metric> collectableMetrics);
  ~MetricCollector() override { destroyed_.Cancel(); }
  MetricCollector(const MetricCollector&) = delete;
  MetricCollector& operator=(const MetricCollector&) = delete;

  virtual void SetEnabled(bool enable) = 0;

  void ReportEvent(Metric metric, const std::string& value);
  void ReportEvent(Metric metric, float value);
  void ReportTrace(Metric metric, std::int32_t millisecondsDuration);
  // Reports what `measure` gives as a float event of `metric`; an error is
  // logged after `failure`, and nothing is reported once the collector is gone.
  engine::Task<> ReportMeasurementAsync(Metric metric, engine::Task<std::int64_t> measure, std::string failure);

  [[nodiscard]] const Logging::ILogger<>& Logger() const { return *logger_; }
  // Cancelled when the collector is destroyed: work it left running checks it
  // after a wait.
  [[nodiscard]] engine::CancellationToken Destroyed() const { return destroyed_.Token(); }

 private:
  std::set<Metric> collectableMetrics_;
  std::set<Metric> enabledMetrics_;
  std::shared_ptr<IMetricReporter> metricReporter_;
  TelemetryLogger logger_;
  engine::CancellationTokenSource destroyed_;
};

// A collector driven by the frame-time event.
class FrameCollector : public MetricCollector {
 protected:
  FrameCollector(std::shared_ptr<IMetricReporter> metricReporter, TelemetryLogger logger,
                 std::set<Metric> collectableMetrics, std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper);

  // Subscribes OnUpdate to every frame, or unsubscribes it.
  void ListenToFrames(bool listen);
  virtual void OnUpdate(float deltaTime) = 0;

 private:
  std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper_;
  engine::Subscription update_;
};

// Report states of the collectors that report once.
enum class ReportStatus { Undefined = 0, Pending = 1, Sent = 2 };

}  // namespace Calmorren::Telemetry
