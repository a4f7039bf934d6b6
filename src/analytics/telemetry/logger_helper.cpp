/*
 * Sends telemetry messages to the engine log, or to a logger that is fetched on the first call and
 * kept for the rest of the run.
 */
#include "analytics/telemetry/logger_helper.h"

#include <string>

#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Telemetry {

void LogException(std::string_view message) {
  engine::Log::Write(engine::LogType::Exception, "[KVRSDK][Telemetry] " + std::string(message));
}

const Logging::ILogger<>& LoggerHelper::Logger() {
  static const auto logger = Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Telemetry"});
  return *logger;
}

}  // namespace Calmorren::Telemetry
