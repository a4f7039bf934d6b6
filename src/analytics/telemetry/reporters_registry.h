#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/logger_helper.h"

namespace Calmorren::Telemetry {

// Both outlets of telemetry, switched together: analytics events and
// native traces.
class ReportersRegistry final : public IReportersRegistry, public IMetricReporter {
 public:
  ReportersRegistry(std::shared_ptr<Analytics::IAnalytics> analytics, TelemetryLogger logger);
  // With given outlets (a host without the plug-in).
  ReportersRegistry(std::shared_ptr<ITraceReporter> traceReporter, std::shared_ptr<IEventReporter> eventReporter,
                    TelemetryLogger logger);

  void SetEnabled(bool enable) override;
  [[nodiscard]] ITraceReporter& GetTraceReporter() override { return *traceReporter_; }
  [[nodiscard]] IEventReporter& GetEventReporter() override { return *eventReporter_; }

  void ReportEvent(Metric metric, const std::string& value) override;
  void ReportEvent(Metric metric, float value) override;
  // Starts the metric's trace now and stops it `millisecondsDuration` later
  // on the frame loop, without waiting.
  void ReportTrace(Metric metric, std::int32_t millisecondsDuration) override;

 private:
  std::shared_ptr<IEventReporter> eventReporter_;
  std::shared_ptr<ITraceReporter> traceReporter_;
  TelemetryLogger logger_;
};

}  // namespace Calmorren::Telemetry
