#pragma once

#include <cstdint>

#include "analytics/telemetry/native_plug_in_object.h"

namespace Calmorren::Telemetry {

// The plug-in's resume clock; its object exists only while enabled.
class ResumeTimeAndroidProxy {
 public:
  ResumeTimeAndroidProxy();
  // Throws when the plug-in's methods cannot be found (logged).
  void SetEnabled(bool enable);
  // -1 without a native object.
  [[nodiscard]] std::int32_t GetTimeSinceActivityStarted() const;

 private:
  NativePlugInObject resumeTimeObject_;
};

class ResumeTimeHelper {
 public:
  void SetEnabled(bool enable) { proxy_.SetEnabled(enable); }
  // Milliseconds since the app's latest resume attempt; -1 without a clock.
  [[nodiscard]] std::int32_t GetMillisecondsSinceResumeAttempt() const { return proxy_.GetTimeSinceActivityStarted(); }

 private:
  ResumeTimeAndroidProxy proxy_;
};

}  // namespace Calmorren::Telemetry
