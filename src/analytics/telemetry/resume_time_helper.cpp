/*
 * Wraps the plug-in's resume clock, which is acquired on enabling, asked for milliseconds while
 * held and released on disabling.
 */
#include "analytics/telemetry/resume_time_helper.h"

#include "platform/telemetry/telemetry_class_names.h"

namespace Calmorren::Telemetry {

ResumeTimeAndroidProxy::ResumeTimeAndroidProxy()
    : resumeTimeObject_("ResumeTime", NativePlugInObject::Construct(platform::telemetry::kResumeTimeClass),
                        {"setEnabled", "getTimeSinceActivityStarted"}) {}

void ResumeTimeAndroidProxy::SetEnabled(bool enable) {
  if (enable) resumeTimeObject_.Acquire();
  // Turning the clock off has to reach the object before Release lets go of it; disabling without
  // a held object makes no call.
  if (resumeTimeObject_.Held()) resumeTimeObject_.Call("setEnabled", enable);
  if (!enable) resumeTimeObject_.Release();
}

std::int32_t ResumeTimeAndroidProxy::GetTimeSinceActivityStarted() const {
  if (!resumeTimeObject_.Held()) return -1;
  return resumeTimeObject_.Call<std::int32_t>("getTimeSinceActivityStarted");
}

}  // namespace Calmorren::Telemetry
