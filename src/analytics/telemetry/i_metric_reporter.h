#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "analytics/telemetry/metric.h"

namespace Calmorren::Telemetry {

// What every collector reports into.
class IMetricReporter {
 public:
  virtual ~IMetricReporter() = default;
  virtual void ReportEvent(Metric metric, const std::string& value) = 0;
  virtual void ReportEvent(Metric metric, float value) = 0;
  // A native trace that lasts `millisecondsDuration` from now.
  virtual void ReportTrace(Metric metric, std::int32_t millisecondsDuration) = 0;
};

class ITraceReporter {
 public:
  virtual ~ITraceReporter() = default;
  virtual void SetEnabled(bool enable) = 0;
  virtual void StartTrace(const std::string& traceName) = 0;
  virtual void StopTrace(const std::string& traceName) = 0;
  virtual void SetAttribute(const std::string& traceName, const std::string& attributeName,
                            const std::string& attributeValue) = 0;
  virtual void SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t metricValue) = 0;
};

class IEventReporter {
 public:
  virtual ~IEventReporter() = default;
  virtual void SetEnabled(bool enable) = 0;
  virtual void ReportEvent(Metric metric, const std::string& value) = 0;
  virtual void ReportEvent(Metric metric, float value) = 0;
};

class IReportersRegistry {
 public:
  virtual ~IReportersRegistry() = default;
  virtual void SetEnabled(bool enable) = 0;
  [[nodiscard]] virtual ITraceReporter& GetTraceReporter() = 0;
  [[nodiscard]] virtual IEventReporter& GetEventReporter() = 0;
};

}  // namespace Calmorren::Telemetry
