/*
 * Samples used memory at each check and compares it, in whole MiB, with the configured threshold.
 */
#include "ads/core/request_throttler.h"

#include <fmt/format.h>

#include "engine/android/android_java_class.h"
#include "foundation/logger_factory.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace ads {

using Calmorren::Logging::Log;

std::int64_t SystemUsedMemory() {
  try {
    return engine::android::AndroidJavaClass(platform::telemetry::kDeviceStatusClass)
        .CallStatic<std::int64_t>("getSystemUsedMemory");
  } catch (const engine::android::JavaException&) {
    // Zero never exceeds a positive threshold, so a failed Java call lets requests through.
    return 0;
  }
}

bool RequestThrottler::ShouldThrottle() const {
  // The shift drops any part of a MiB: 1,610,612,736 bytes give 1536, which passes a threshold of
  // 1536 but is throttled at 1535.
  const std::int64_t mebibytes = usedMemoryBytes_() >> 20;
  Log::Verbose(fmt::format("[KVRSDK][Ads] Throttling current memory check: {}", mebibytes));
  const bool throttle = threshold_ > 0 && threshold_ < static_cast<float>(mebibytes);
  if (throttle)
    Log::Info(fmt::format("[KVRSDK][Ads] Throttling request due to current memory {} exceeding limit {}", mebibytes,
                          threshold_));
  return throttle;
}

}  // namespace ads
