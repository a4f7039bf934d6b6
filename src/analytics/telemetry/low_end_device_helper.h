#pragma once

#include <cstdint>
#include <string>

namespace Calmorren::Telemetry {

// Decides whether this device is too weak to measure.
class LowEndDeviceHelper {
 public:
  static constexpr int kLowEndDeviceScoreThreshold = 2;
  static constexpr int kLowEndCpuCoresThreshold = 4;
  static constexpr int kLowEndRamThresholdMb = 2048;
  static constexpr int kLowEndScreenWidth = 720;
  static constexpr int kLowEndScreenHeight = 1280;

  struct DeviceSpecs {
    // The engine's operating-system text ("Android OS 13 / API-33 …").
    std::string operatingSystem;
    int screenWidth = 0;
    int screenHeight = 0;
    std::int64_t availableRamMb = 0;
    int cpuCores = 0;
  };

  // This device, captured once per run.
  static bool IsThisALowEndDevice();
  static bool IsLowEndDevice(const DeviceSpecs& specs);
  // Android 12 or earlier by the third word of the text.
  static bool IsAndroidVersionUnsupported(const std::string& operatingSystem);
  // What the engine and the platform report now.
  static DeviceSpecs CurrentDevice();
};

}  // namespace Calmorren::Telemetry
