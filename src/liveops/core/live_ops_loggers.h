/*
 * Gives one logger getter per area of live-ops, each asking the caller's factory for a logger
 * under the SDK tag, with a second tag for the area in all but the first. No logger is kept here,
 * so each call goes to the factory.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/logger_factory.h"
#include "liveops/api/live_ops_log_tag.h"

namespace Calmorren::LiveOps {

inline std::shared_ptr<Logging::ILogger<>> GetLiveOpsLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag});
}
// LiveOpsJson and LiveOpsUser log through this one too, so messages about their files appear under
// "Http".
inline std::shared_ptr<Logging::ILogger<>> GetHttpLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Http"});
}
inline std::shared_ptr<Logging::ILogger<>> GetFilesLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Files"});
}
inline std::shared_ptr<Logging::ILogger<>> GetPurchasingLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Purchasing"});
}
inline std::shared_ptr<Logging::ILogger<>> GetEventsLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Events"});
}
inline std::shared_ptr<Logging::ILogger<>> GetDataLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Data"});
}
inline std::shared_ptr<Logging::ILogger<>> GetServiceLocatorLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "ServiceLocator"});
}

}  // namespace Calmorren::LiveOps
