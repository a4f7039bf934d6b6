/*
 * Gives the haptics code loggers that share one pair of tags, either untyped or bound to a
 * category type.
 */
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
// T appears only in the return type and cannot be deduced, so the caller has to name it.
template <class T>
std::shared_ptr<Logging::ILogger<T>> GetHapticLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger<T>(Logging::Tags{"KVRSDK", HapticLoggerConstants::LogTag});
}

}  // namespace Calmorren::HapticFeedback
