/*
 * Passes trace calls on to a Java wrapper object that is acquired on the first enable and released
 * on disable. Every forwarding method checks Held first, so calls made outside that span do
 * nothing and are not replayed later.
 */
#include "analytics/telemetry/android_trace_reporter.h"

#include "engine/android/android_java_class.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace Calmorren::Telemetry {

AndroidTraceReporter::AndroidTraceReporter()
    : wrapperInstance_("TraceReporter",
                       [] {
                         // Given as a lambda, so the constructor itself need not touch Java to
                         // describe how the instance is obtained.
                         return engine::android::AndroidJavaClass(platform::telemetry::kPerformanceWrapperClass)
                             .CallStatic<engine::android::JavaObjectPtr>("getInstance");
                       },
                       {"setEnabled", "startTrace", "stopTrace", "setAttribute", "setMetric"}) {}

// Enabling twice reuses the held wrapper and only repeats the call. When disabling, the wrapper
// must hear "setEnabled" with false before Release, because afterwards there is no object left to
// call.
void AndroidTraceReporter::SetEnabled(bool enable) {
  if (enable && !wrapperInstance_.Held()) wrapperInstance_.Acquire();
  if (wrapperInstance_.Held()) wrapperInstance_.Call("setEnabled", enable);
  if (!enable) wrapperInstance_.Release();
}

// The Java method name passed to Call here and in the methods below is one of those listed in the
// constructor; a newly forwarded method should be added to that list too.
void AndroidTraceReporter::StartTrace(const std::string& traceName) {
  if (wrapperInstance_.Held()) wrapperInstance_.Call("startTrace", traceName);
}

void AndroidTraceReporter::StopTrace(const std::string& traceName) {
  if (wrapperInstance_.Held()) wrapperInstance_.Call("stopTrace", traceName);
}

void AndroidTraceReporter::SetAttribute(const std::string& traceName, const std::string& attributeName,
                                        const std::string& attributeValue) {
  if (wrapperInstance_.Held()) wrapperInstance_.Call("setAttribute", traceName, attributeName, attributeValue);
}

void AndroidTraceReporter::SetMetric(const std::string& traceName, const std::string& metricName,
                                     std::int64_t metricValue) {
  if (wrapperInstance_.Held()) wrapperInstance_.Call("setMetric", traceName, metricName, metricValue);
}

}  // namespace Calmorren::Telemetry
