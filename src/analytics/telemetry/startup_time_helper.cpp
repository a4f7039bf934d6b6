/*
 * Asks a static method of the plug-in how long ago the activity was created, and turns a standard
 * exception into a log entry and -1.
 */
#include "analytics/telemetry/startup_time_helper.h"

#include "analytics/telemetry/logger_helper.h"
#include "engine/android/android_java_class.h"
#include "foundation/text_format.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace Calmorren::Telemetry {

std::int64_t AndroidActivityStartupTime::GetMillisecondsSinceStartup() {
  // The class lookup stands inside the try as well, so its failure ends in -1 like that of the
  // call.
  try {
    engine::android::AndroidJavaClass plugIn(platform::telemetry::kActivityStartupTimeClass);
    const auto milliseconds = plugIn.CallStatic<std::int64_t>("timeSinceOnCreate");
    plugIn.Dispose();
    return milliseconds;
  } catch (const std::exception& error) {
    LogException(Format("ActivityStartupTime error: {0}", error.what()));
    return -1;
  }
}

}  // namespace Calmorren::Telemetry
