/*
 * Forwards each reported metric to the matching send method of IAnalytics through a table built
 * once in the constructor. Both public ReportEvent overloads end in Report, which drops everything
 * while the reporter is disabled and logs an error for a metric the table lacks.
 */
#include "analytics/telemetry/analytics_event_reporter.h"

#include "foundation/text_format.h"

namespace Calmorren::Telemetry {

AnalyticsEventReporter::AnalyticsEventReporter(std::shared_ptr<Analytics::IAnalytics> analytics, TelemetryLogger logger)
    : logger_(std::move(logger)) {
  using Analytics::IAnalytics;
  // The outer lambda refers to the constructor's parameter and lives only as long as the
  // constructor runs. The lambda it returns copies the shared pointer, so each table entry keeps
  // the analytics object alive afterwards. A new metric needs an entry here, or Report only logs
  // it.
  const auto bind = [&analytics](void (IAnalytics::*send)(Analytics::EventArgs::Text, float)) -> Send {
    return
        [analytics, send](const std::optional<std::string>& text, float value) { ((*analytics).*send)(text, value); };
  };
  metric2AnalyticEvent_ = {
      {Metric::FirstLoadTime, bind(&IAnalytics::SendFirstLoadTimeEvent)},
      {Metric::SubsequentLoadTime, bind(&IAnalytics::SendSubsequentLoadTimeEvent)},
      {Metric::FrameStability, bind(&IAnalytics::SendFPSStabilityEvent)},
      {Metric::FrameAverage, bind(&IAnalytics::SendFPSAverageEvent)},
      {Metric::RuntimeMemory, bind(&IAnalytics::SendRuntimeMemoryUseEvent)},
      {Metric::ThermalState, bind(&IAnalytics::SendThermalStateEvent)},
      {Metric::BatteryConsumption, bind(&IAnalytics::SendBatteryConsumptionEvent)},
      {Metric::ResumeTime, bind(&IAnalytics::SendGameResumeTimeEvent)},
      {Metric::AppInstallSize, bind(&IAnalytics::SendInstallStorageSizeEvent)},
      {Metric::DataDownloadVolume, bind(&IAnalytics::SendDataDownloadVolumeEvent)},
  };
}

void AnalyticsEventReporter::Report(Metric metric, const std::optional<std::string>& text, float value) {
  // Checked before the lookup, so an unmapped metric logs nothing while reporting is off.
  if (!enabled_) return;
  const auto found = metric2AnalyticEvent_.find(metric);
  if (found == metric2AnalyticEvent_.end()) {
    Write(logger_->Error(), Format("ReportEvent: {0} not implemented", MetricName(metric)));
    return;
  }
  found->second(text, value);
}

}  // namespace Calmorren::Telemetry
