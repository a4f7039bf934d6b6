/*
 * Guards a wrapped request handler with a platform check made before each of its two ways of being
 * invoked. A blocked call never reaches the wrapped handler, so that handler's token keeps the
 * state it had.
 */
#include "liveops/core/platform_blocker_request_handler.h"

#include <fmt/format.h>

#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {

PlatformBlockerRequestHandler::PlatformBlockerRequestHandler(std::shared_ptr<IRequestHandler> requestHandler,
                                                             std::shared_ptr<IPlatformProvider> platformProvider,
                                                             Logging::ILoggerFactory& loggerFactory)
    : requestHandler_(std::move(requestHandler)),
      platformProvider_(std::move(platformProvider)),
      logger_(GetLiveOpsLogger(loggerFactory)) {}

void PlatformBlockerRequestHandler::Invoke() {
  if (CheckForPlatform()) requestHandler_->Invoke();
}

// Blocked calls get an already completed task, so an awaiting caller sees no difference from a
// finished request; the error line is the sign.
engine::Task<> PlatformBlockerRequestHandler::InvokeAsync() {
  if (!CheckForPlatform()) return engine::Task<>::CompletedTask();
  return requestHandler_->InvokeAsync();
}

// Asks the provider at every call rather than keeping the answer, so a provider may change it
// between calls.
bool PlatformBlockerRequestHandler::CheckForPlatform() const {
  const Platform platform = platformProvider_->GetPlatform();
  if (platform == Platform::Android || platform == Platform::Ios) return true;
  Write(logger_->Error(),
        fmt::format("Current build platform ({}) is not supported. Please switch target build platform to IOS or "
                    "Android.",
                    "Other"));
  return false;
}

}  // namespace Calmorren::LiveOps
