#pragma once

#include <memory>
#include <string_view>

#include "foundation/logger.h"

namespace Calmorren::Telemetry {

using TelemetryLogger = std::shared_ptr<Logging::ILogger<>>;

// Writes to one level of `logger` only when that level is on, so a message
// is built only for a level someone reads.
void LogVerbose(const Logging::ILogger<>& logger, std::string_view message);
void LogInfo(const Logging::ILogger<>& logger, std::string_view message);
void LogWarning(const Logging::ILogger<>& logger, std::string_view message);
void LogError(const Logging::ILogger<>& logger, std::string_view message);
// Writes "[KVRSDK][Telemetry] <message>" to the engine log as an exception.
void LogException(std::string_view message);

// The telemetry logger ("[KVRSDK][Telemetry] ") of the default logger
// factory, for code that is handed none.
class LoggerHelper {
 public:
  static const Logging::ILogger<>& Logger();
  static void LogVerbose(std::string_view message) { Telemetry::LogVerbose(Logger(), message); }
  static void Log(std::string_view message) { Telemetry::LogInfo(Logger(), message); }
  static void LogWarning(std::string_view message) { Telemetry::LogWarning(Logger(), message); }
  static void LogError(std::string_view message) { Telemetry::LogError(Logger(), message); }
};

}  // namespace Calmorren::Telemetry
