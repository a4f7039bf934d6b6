/*
 * Stands between the collectors and the reporter as a filter. Setup keeps the requested metrics
 * that the collector can produce and switches it on or off through SetEnabled; later reports are
 * checked against that set and dropped without a log when the metric is not in it. FrameCollector
 * adds a frame subscription that can be turned on and off.
 */
#include "analytics/telemetry/metric_collector.h"

#include "foundation/text_format.h"

namespace Calmorren::Telemetry {

MetricCollector::MetricCollector(std::shared_ptr<IMetricReporter> metricReporter, TelemetryLogger logger,
                                 std::set<Metric> collectableMetrics)
    : collectableMetrics_(std::move(collectableMetrics)),
      metricReporter_(std::move(metricReporter)),
      logger_(std::move(logger)) {}

void MetricCollector::Setup(const std::optional<std::vector<Metric>>& metricsToCollect) {
  // A new Setup replaces the earlier choice instead of adding to it.
  enabledMetrics_.clear();
  if (!metricsToCollect) return;
  for (const Metric metric : *metricsToCollect) {
    if (!collectableMetrics_.contains(metric)) continue;
    Write(logger_->Verbose(), Format("Enable Metric: {0}", MetricName(metric)));
    enabledMetrics_.insert(metric);
  }
  // Comes after the set is filled, because a collector may report from inside SetEnabled, as
  // LoadTimeCollector does with a pending time; called earlier, that report would be dropped.
  SetEnabled(!enabledMetrics_.empty());
}

void MetricCollector::ReportEvent(Metric metric, const std::string& value) {
  if (enabledMetrics_.contains(metric)) metricReporter_->ReportEvent(metric, value);
}

void MetricCollector::ReportEvent(Metric metric, float value) {
  if (enabledMetrics_.contains(metric)) metricReporter_->ReportEvent(metric, value);
}

void MetricCollector::ReportTrace(Metric metric, std::int32_t millisecondsDuration) {
  if (enabledMetrics_.contains(metric)) metricReporter_->ReportTrace(metric, millisecondsDuration);
}

engine::Task<> MetricCollector::ReportMeasurementAsync(Metric metric, engine::Task<std::int64_t> measure,
                                                       std::string failure) {
  // Taken before the wait: afterwards the collector may be gone, and no member may be touched
  // until this local token has been checked.
  const auto destroyed = Destroyed();
  try {
    const std::int64_t value = co_await measure;
    if (destroyed.IsCancellationRequested()) co_return;
    ReportEvent(metric, static_cast<float>(value));
  } catch (const std::exception& error) {
    // The logger is a member too, so the error path needs the same check.
    if (!destroyed.IsCancellationRequested()) Write(logger_->Error(), failure + error.what());
  }
}

FrameCollector::FrameCollector(std::shared_ptr<IMetricReporter> metricReporter, TelemetryLogger logger,
                               std::set<Metric> collectableMetrics,
                               std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper)
    : MetricCollector(std::move(metricReporter), std::move(logger), std::move(collectableMetrics)),
      appLifecycleHelper_(std::move(appLifecycleHelper)) {}

void FrameCollector::ListenToFrames(bool listen) {
  // Dropping the old subscription first means that listening twice still gives one OnUpdate per
  // frame.
  update_.Reset();
  if (listen) update_ = appLifecycleHelper_->Update().Subscribe([this](float deltaTime) { OnUpdate(deltaTime); });
}

}  // namespace Calmorren::Telemetry
