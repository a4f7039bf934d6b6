#pragma once

// The Java classes behind performance telemetry, as called through the
// Android bridge: the maker's telemetry plug-in, the platform's build
// version, and the engine's own device-status class (battery and process
// memory, which the engine reads natively on the device).
namespace platform::telemetry {

inline constexpr const char* kPerformanceWrapperClass = "com.calmorren.telemetry.AndroidPerformanceWrapper";
inline constexpr const char* kActivityStartupTimeClass = "com.calmorren.telemetry.AndroidActivityStartupTime";
inline constexpr const char* kResumeTimeClass = "com.calmorren.telemetry.AndroidResumeTime";
inline constexpr const char* kThermalStatusClass = "com.calmorren.telemetry.AndroidThermalStatus";
inline constexpr const char* kThermalStatusListenerClass = "com.calmorren.telemetry.ThermalStatusListener";
inline constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
// Static "getBatteryLevel"() -> double 0..1 (-1: none), "getBatteryStatus"()
// -> int (BatteryStatus), "getSystemUsedMemory"() -> long bytes.
inline constexpr const char* kDeviceStatusClass = "com.glimo.engine.DeviceStatus";

// The engine's battery status codes.
enum class BatteryStatus : int { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

}  // namespace platform::telemetry
