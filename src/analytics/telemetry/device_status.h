#pragma once

#include <cstdint>

#include "platform/telemetry/telemetry_class_names.h"

namespace Calmorren::Telemetry {

using platform::telemetry::BatteryStatus;

// The engine's battery and memory facts, read from the device when asked.
class DeviceStatus {
 public:
  static constexpr float kUnknownBatteryLevel = -1.0f;

  // 0 to 1, or -1 when the device reports none.
  static float BatteryLevel();
  static BatteryStatus GetBatteryStatus();
  // The process's used memory in bytes; 0 when unknown.
  static std::int64_t SystemUsedMemory();
};

// The engine's "System Used Memory" counter: one sample, taken only while
// it runs.
class SystemMemoryRecorder {
 public:
  void Start() { running_ = true; }
  void Stop() { running_ = false; }
  [[nodiscard]] bool IsRunning() const { return running_; }
  // A fresh sample while running, else the last one taken.
  std::int64_t LastValue();

 private:
  bool running_ = false;
  std::int64_t last_ = 0;
};

}  // namespace Calmorren::Telemetry
