#pragma once

#include <memory>
#include <string_view>

#include "foundation/logger_factory.h"

namespace Calmorren::HapticFeedback {

struct HapticLoggerConstants {
  static constexpr std::string_view LogTag = "Haptic";
};

// The haptics package's logger, tagged "KVRSDK" and "Haptic".
inline std::shared_ptr<Logging::ILogger<>> GetHapticLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger(Logging::Tags{"KVRSDK", HapticLoggerConstants::LogTag});
}
template <class T>
std::shared_ptr<Logging::ILogger<T>> GetHapticLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger<T>(Logging::Tags{"KVRSDK", HapticLoggerConstants::LogTag});
}

inline void LogInfo(const Logging::ILogger<>& logger, std::string_view message) {
  if (auto* handler = logger.Info()) handler->Log(message);
}
inline void LogWarning(const Logging::ILogger<>& logger, std::string_view message) {
  if (auto* handler = logger.Warning()) handler->Log(message);
}

}  // namespace Calmorren::HapticFeedback
