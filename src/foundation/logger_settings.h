#pragma once

#include <cstdint>

namespace Calmorren::Logging {

enum class LogLevel : std::int32_t { Error = 0, Warning = 1, Info = 2, Verbose = 3 };

struct LoggingConstants {
  static constexpr const char* SdkTag = "KVRSDK";
};

// The "kvrloglevel" launch argument, read once when made. A valid value
// (a level name in any letter case, or a level number) overrides the
// application's level for the whole run.
class LogLevelOverrider {
 public:
  LogLevelOverrider();

  [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
  [[nodiscard]] Logging::LogLevel LogLevel() const { return _logLevelOverride; }

 private:
  bool _isEnabled = false;
  Logging::LogLevel _logLevelOverride = Logging::LogLevel::Error;
};

// The process-wide level: set by the application, overridden by the launch
// argument, and pushed to the native log class on every change.
class LoggerSettings {
 public:
  LoggerSettings();

  // The override's level when one is on, else the level set.
  [[nodiscard]] Logging::LogLevel LogLevel() const {
    return _overrider.IsEnabled() ? _overrider.LogLevel() : _logLevel;
  }
  void SetLogLevel(Logging::LogLevel level);

  static void SetNativeLogLevel(Logging::LogLevel level);

 private:
  LogLevelOverrider _overrider;
  Logging::LogLevel _logLevel = Logging::LogLevel::Error;
};

}  // namespace Calmorren::Logging
