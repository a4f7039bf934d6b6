/*
 * Declares the reporter that turns text and numeric metrics into one call shape, a text with a
 * float, so that a single table can serve both.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analytics/api/i_analytics.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/logger_helper.h"

namespace Calmorren::Telemetry {

// Each metric as its telemetry event of the catalogue, with the payload
// "value_string" and "value_float".
class AnalyticsEventReporter final : public IEventReporter {
 public:
  AnalyticsEventReporter(std::shared_ptr<Analytics::IAnalytics> analytics, TelemetryLogger logger);

  void SetEnabled(bool enable) override { enabled_ = enable; }
  // A text metric carries 0 as its number, whereas a numeric one carries no text; a receiver can
  // therefore tell a measured 0 from a text metric by the missing text.
  void ReportEvent(Metric metric, const std::string& value) override { Report(metric, value, 0.0f); }
  void ReportEvent(Metric metric, float value) override { Report(metric, std::nullopt, value); }

 private:
  using Send = std::function<void(const std::optional<std::string>&, float)>;
  void Report(Metric metric, const std::optional<std::string>& text, float value);

  // Off at first: reports made before SetEnabled(true) are dropped, not queued.
  bool enabled_ = false;
  TelemetryLogger logger_;
  std::map<Metric, Send> metric2AnalyticEvent_;
};

}  // namespace Calmorren::Telemetry
