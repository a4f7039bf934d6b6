#pragma once

#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/native_plug_in_object.h"

namespace Calmorren::Telemetry {

// Named native performance traces through the plug-in's performance
// wrapper, held only while enabled. Calls without it are ignored.
class AndroidTraceReporter final : public ITraceReporter {
 public:
  AndroidTraceReporter();

  // Throws when the wrapper's methods cannot be found (logged).
  void SetEnabled(bool enable) override;
  void StartTrace(const std::string& traceName) override;
  void StopTrace(const std::string& traceName) override;
  void SetAttribute(const std::string& traceName, const std::string& attributeName,
                    const std::string& attributeValue) override;
  void SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t metricValue) override;

 private:
  NativePlugInObject wrapperInstance_;
};

}  // namespace Calmorren::Telemetry
