#pragma once

#include <string_view>

#include "foundation/logger.h"

namespace meta {

// A level that is off drops the message.
inline void LogInfo(const Calmorren::Logging::ILogger<>& logger, std::string_view message) {
  if (auto* handler = logger.Info()) handler->Log(message);
}
inline void LogError(const Calmorren::Logging::ILogger<>& logger, std::string_view message) {
  if (auto* handler = logger.Error()) handler->Log(message);
}

}  // namespace meta
