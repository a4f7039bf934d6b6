#include "analytics/telemetry/device_status.h"

#include "engine/android/android_java_class.h"

namespace Calmorren::Telemetry {
namespace {

template <class R>
R Ask(const char* method, R fallback) {
  try {
    return engine::android::AndroidJavaClass(platform::telemetry::kDeviceStatusClass).CallStatic<R>(method);
  } catch (const engine::android::JavaException&) {
    return fallback;
  }
}

}  // namespace

float DeviceStatus::BatteryLevel() { return static_cast<float>(Ask<double>("getBatteryLevel", kUnknownBatteryLevel)); }

BatteryStatus DeviceStatus::GetBatteryStatus() {
  const auto code = Ask<std::int32_t>("getBatteryStatus", 0);
  return code >= 0 && code <= static_cast<std::int32_t>(BatteryStatus::Full) ? static_cast<BatteryStatus>(code)
                                                                             : BatteryStatus::Unknown;
}

std::int64_t DeviceStatus::SystemUsedMemory() { return Ask<std::int64_t>("getSystemUsedMemory", 0); }

std::int64_t SystemMemoryRecorder::LastValue() {
  if (running_) last_ = DeviceStatus::SystemUsedMemory();
  return last_;
}

}  // namespace Calmorren::Telemetry
