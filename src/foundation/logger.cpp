/*
 * Sends each handler's messages to the matching engine log, with the handler's prefix in front.
 */
#include "foundation/logger.h"

#include "engine/runtime/log.h"

namespace Calmorren::Logging {

// Each handler keeps its own prefix copy. The verbose one is an info handler, so verbose lines
// reach the engine's info log.
UnityLogger<void>::UnityLogger(LoggerSettings& settings, std::string prefix)
    : _settings(settings),
      _errorLogHandler(prefix),
      _warningLogHandler(prefix),
      _infoLogHandler(prefix),
      _verboseLogHandler(prefix) {}

void UnityLogger<void>::UnityErrorLogger::Log(std::string_view message) {
  engine::Log::Error(_prefix + std::string(message));
}
void UnityLogger<void>::UnityWarningLogger::Log(std::string_view message) {
  engine::Log::Warning(_prefix + std::string(message));
}
void UnityLogger<void>::UnityInfoLogger::Log(std::string_view message) {
  engine::Log::Info(_prefix + std::string(message));
}

}  // namespace Calmorren::Logging
