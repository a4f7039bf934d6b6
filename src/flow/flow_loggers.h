#pragma once

#include <memory>
#include <string>

#include "foundation/logger_factory.h"

namespace flow {

struct FlowConstants {
  static constexpr std::string_view LogTag = "Flow";
};

// The flow kit's loggers: tagged "KVRSDK" and "Flow".
template <class T>
std::shared_ptr<Calmorren::Logging::ILogger<T>> GetFlowLogger(Calmorren::Logging::ILoggerFactory& factory) {
  return factory.GetLogger<T>({"KVRSDK", FlowConstants::LogTag});
}

}  // namespace flow
