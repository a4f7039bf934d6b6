#pragma once

#include <set>
#include <string>

#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/logger_helper.h"

namespace Calmorren::Telemetry {

// For runs without the plug-in: checks trace, attribute and metric names as
// the native trace service would, and keeps the running traces. Accepted
// calls write nothing.
class EditorReporter final : public ITraceReporter, public IEventReporter {
 public:
  explicit EditorReporter(TelemetryLogger logger);

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enable) override;
  void StartTrace(const std::string& traceName) override;
  void StopTrace(const std::string& traceName) override;
  void SetAttribute(const std::string& traceName, const std::string& attributeName,
                    const std::string& attributeValue) override;
  void SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t metricValue) override;
  void ReportEvent(Metric, const std::string&) override {}
  void ReportEvent(Metric, float) override {}

  [[nodiscard]] const std::set<std::string>& activeTraces() const { return activeTraces_; }

 private:
  [[nodiscard]] bool IsValidName(const std::string& name) const;
  [[nodiscard]] bool IsValidAttributeName(const std::string& name) const;
  [[nodiscard]] bool IsValidStart(const std::string& name) const;

  bool enabled_ = false;
  std::set<std::string> activeTraces_;
  TelemetryLogger logger_;
};

}  // namespace Calmorren::Telemetry
