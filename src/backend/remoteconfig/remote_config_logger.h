#pragma once

#include <memory>
#include <string_view>

#include "foundation/logger_factory.h"
#include "foundation/logger_settings.h"

namespace Calmorren::RemoteConfig {

// The logger of class T with the package's tags: "[KVRSDK][RemoteConfig]".
template <class T>
std::shared_ptr<Logging::ILogger<T>> GetRemoteConfigLogger(Logging::ILoggerFactory& loggerFactory) {
  return loggerFactory.GetLogger<T>(Logging::Tags{Logging::LoggingConstants::SdkTag, "RemoteConfig"});
}

// Writes through the handler while its level is on.
inline void LogTo(Logging::ILogHandler* handler, std::string_view message) {
  if (handler) handler->Log(message);
}

}  // namespace Calmorren::RemoteConfig
