#pragma once

#include <cstdint>
#include <optional>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"

namespace engine::android {

inline constexpr const char* kCommandLineClass = "com.calmorren.commandline.CommandLine";
inline constexpr const char* kNativeLogClass = "com.calmorren.logging.KVRLog";
inline constexpr const char* kSystemClockClass = "android.os.SystemClock";

// Desktop stand-in for the launch-argument plug-in: "get"(name) answers from
// the process's launch arguments ("--name=value"), null when absent.
std::shared_ptr<JavaClass> MakeDesktopCommandLine();

// Desktop stand-in for the native log: "setLogLevel"(int) records the level
// (nothing native logs on desktop).
class DesktopNativeLog final : public JavaClass {
 public:
  DesktopNativeLog();
  [[nodiscard]] std::optional<std::int32_t> level() const { return level_; }

 private:
  std::optional<std::int32_t> level_;
};

// Desktop stand-in for the system clock: "elapsedRealtime"() is the
// monotonic clock in milliseconds.
std::shared_ptr<JavaClass> MakeDesktopSystemClock();

void RegisterDesktopStandIns(JavaClassRegistry& registry);

}  // namespace engine::android
