#pragma once

#include <memory>
#include <string_view>

#include "foundation/logger.h"

namespace Calmorren::Telemetry {

using TelemetryLogger = std::shared_ptr<Logging::ILogger<>>;

// Writes "[KVRSDK][Telemetry] <message>" to the engine log as an exception.
void LogException(std::string_view message);

// The telemetry logger ("[KVRSDK][Telemetry] ") of the default logger
// factory, for code that is handed none.
class LoggerHelper {
 public:
  static const Logging::ILogger<>& Logger();
  static void LogVerbose(std::string_view message) { Write(Logger().Verbose(), message); }
  static void Log(std::string_view message) { Write(Logger().Info(), message); }
  static void LogWarning(std::string_view message) { Write(Logger().Warning(), message); }
  static void LogError(std::string_view message) { Write(Logger().Error(), message); }
};

}  // namespace Calmorren::Telemetry
