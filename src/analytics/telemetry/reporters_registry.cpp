/*
 * Logs each metric report at verbose level and passes it to the event outlet or the trace outlet.
 * ReportEvent is a plain hand-over, while ReportTrace turns a duration already measured into a
 * trace that starts now and is ended later by StopAfter. Only a metric with a title in TraceNames
 * can be traced.
 */
#include "analytics/telemetry/reporters_registry.h"

#include "analytics/telemetry/analytics_event_reporter.h"
#include "analytics/telemetry/android_trace_reporter.h"
#include "engine/async/awaitables.h"
#include "foundation/text_format.h"

namespace Calmorren::Telemetry {
namespace {

// Real time: the trace lasts as long as what it measured.
engine::Task<> StopAfter(std::shared_ptr<ITraceReporter> reporter, std::string name, std::int32_t milliseconds) {
  // The floating-point divisor keeps the fraction: 1500 ms wait 1.5 seconds, where whole-number
  // division would give 1.
  co_await engine::Delay(milliseconds / 1000.0, engine::DelayType::Unscaled);
  reporter->StopTrace(name);
}

}  // namespace

// The logger is copied for both uses, because arguments may be evaluated in any order and a move
// could empty it before the other use.
ReportersRegistry::ReportersRegistry(std::shared_ptr<Analytics::IAnalytics> analytics, TelemetryLogger logger)
    : ReportersRegistry(std::make_shared<AndroidTraceReporter>(),
                        std::make_shared<AnalyticsEventReporter>(std::move(analytics), logger), logger) {}

ReportersRegistry::ReportersRegistry(std::shared_ptr<ITraceReporter> traceReporter,
                                     std::shared_ptr<IEventReporter> eventReporter, TelemetryLogger logger)
    : eventReporter_(std::move(eventReporter)), traceReporter_(std::move(traceReporter)), logger_(std::move(logger)) {}

void ReportersRegistry::SetEnabled(bool enable) {
  Write(logger_->Verbose(), Format("SetEnabled: {0}", enable));
  traceReporter_->SetEnabled(enable);
  eventReporter_->SetEnabled(enable);
}

void ReportersRegistry::ReportEvent(Metric metric, const std::string& value) {
  Write(logger_->Verbose(), Format("ReportEvent: {0} Value: {1}", MetricName(metric), value));
  eventReporter_->ReportEvent(metric, value);
}

void ReportersRegistry::ReportEvent(Metric metric, float value) {
  Write(logger_->Verbose(), Format("ReportEvent: {0} Value: {1}", MetricName(metric), value));
  eventReporter_->ReportEvent(metric, value);
}

void ReportersRegistry::ReportTrace(Metric metric, std::int32_t millisecondsDuration) {
  const std::string* name = TraceNames::Find(metric);
  // A metric without a title, such as FrameAverage, leaves here before any trace is started.
  if (name == nullptr) {
    Write(logger_->Error(), Format("ReportEvent Unknown Metric: {0}", MetricName(metric)));
    return;
  }
  Write(logger_->Verbose(), Format("ReportTrace: {0} Duration: {1}", MetricName(metric), millisecondsDuration));
  traceReporter_->StartTrace(*name);
  // The task gets its own reference to the reporter and its own copy of the title, so it needs
  // nothing from the registry while it waits.
  StopAfter(traceReporter_, *name, millisecondsDuration).Forget();
}

}  // namespace Calmorren::Telemetry
