/*
 * Builds in-memory Java classes for the device status and the Android build version, so that tests
 * can choose the readings the collectors get.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_object.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace Calmorren::Telemetry::testing {

// A device whose battery and memory the test sets.
struct ScriptedDevice {
  double batteryLevel = 0.8;
  platform::telemetry::BatteryStatus batteryStatus = platform::telemetry::BatteryStatus::Discharging;
  std::int64_t usedMemory = 300LL << 20;

  // The methods capture this and read the fields at each call. A test can therefore change a level
  // halfway through, but the device must outlive the class and must not be moved.
  std::shared_ptr<engine::android::JavaClass> MakeClass() {
    auto cls = std::make_shared<engine::android::JavaClass>(platform::telemetry::kDeviceStatusClass);
    cls->Define("getBatteryLevel", [this](auto) -> engine::android::JavaValue { return batteryLevel; });
    cls->Define("getBatteryStatus",
                [this](auto) -> engine::android::JavaValue { return static_cast<std::int32_t>(batteryStatus); });
    cls->Define("getSystemUsedMemory", [this](auto) -> engine::android::JavaValue { return usedMemory; });
    return cls;
  }
};

// Holds just the SDK number, which is what the thermal tests vary to get above or below the
// supported level.
inline std::shared_ptr<engine::android::JavaClass> MakeBuildVersion(std::int32_t sdk) {
  auto cls = std::make_shared<engine::android::JavaClass>(platform::telemetry::kBuildVersionClass);
  cls->SetStaticField("SDK_INT", sdk);
  return cls;
}

}  // namespace Calmorren::Telemetry::testing
