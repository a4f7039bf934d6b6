#pragma once

#include <cstdint>
#include <string>

namespace Calmorren::AppInfo {

// One reading of the device's memory, in bytes.
struct MemoryInfo {
  std::int64_t TotalMemory = 0;
  std::int64_t AvailableMemory = 0;
  bool IsLowMemory = false;

  // Whole megabytes (2^20 bytes), rounded toward zero.
  [[nodiscard]] std::int64_t TotalMemoryMb() const { return TotalMemory / 1048576; }
  [[nodiscard]] std::int64_t AvailableMemoryMb() const { return AvailableMemory / 1048576; }
};

// Read-only facts of the device: display, language and memory.
class IDeviceInfoProvider {
 public:
  virtual ~IDeviceInfoProvider() = default;
  [[nodiscard]] virtual float Dpi() const = 0;
  [[nodiscard]] virtual int StatusBarHeightInPixels() const = 0;
  [[nodiscard]] virtual int ScreenWidth() const = 0;
  [[nodiscard]] virtual int ScreenHeight() const = 0;
  [[nodiscard]] virtual float ScaleFactor() const = 0;
  [[nodiscard]] virtual float NativeScaleFactor() const = 0;
  // "en-US" when the device cannot say.
  [[nodiscard]] virtual std::string LanguageCode() const = 0;
  // Read anew on every call; errors of the platform reach the caller.
  [[nodiscard]] virtual AppInfo::MemoryInfo MemoryInfo() const = 0;
};

// Milliseconds since start-up; errors of the platform reach the caller.
class IStartupTimeProvider {
 public:
  virtual ~IStartupTimeProvider() = default;
  // Since the plug-in's own start-up marker was set.
  [[nodiscard]] virtual std::int64_t GetTimeSinceManualStartupMs() const = 0;
  // Since the process started.
  [[nodiscard]] virtual std::int64_t GetTimeSinceProcessLaunchMs() const = 0;
};

}  // namespace Calmorren::AppInfo
