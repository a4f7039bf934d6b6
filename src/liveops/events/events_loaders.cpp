/*
 * Answers a request for events through a chain of links, each of which either answers itself or
 * asks the next. The first link serves the cache while init is in flight, the second passes the
 * answer on and starts a background refresh if the server was not reached, and the last runs the
 * request and reads the result from the mediator. The coroutines copy shared members to locals
 * before waiting, so those objects outlive the wait.
 */
#include "liveops/events/events_loaders.h"

#include "engine/async/awaitables.h"
#include "liveops/core/live_ops_loggers.h"
#include "liveops/core/retry_schedule.h"

namespace Calmorren::LiveOps {

engine::Task<std::optional<EventsCurrentResponse>> BaseEventsXLoader::LoadDataAsync() {
  if (!next_) return engine::Task<std::optional<EventsCurrentResponse>>::FromResult(std::nullopt);
  return next_->LoadDataAsync();
}

EventsXLoaderRequestTokenProgress::EventsXLoaderRequestTokenProgress(
    std::shared_ptr<RequestToken> initRequestToken, std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache,
    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor, Logging::ILoggerFactory& loggerFactory)
    : initRequestToken_(std::move(initRequestToken)),
      dataCache_(std::move(dataCache)),
      serverAccessMonitor_(std::move(serverAccessMonitor)),
      logger_(GetEventsLogger(loggerFactory)) {}

engine::Task<std::optional<EventsCurrentResponse>> EventsXLoaderRequestTokenProgress::LoadDataAsync() {
  if (initRequestToken_->Free()) co_return co_await BaseEventsXLoader::LoadDataAsync();
  const auto token = initRequestToken_;
  const auto cache = dataCache_;
  const auto logger = logger_;
  Write(logger->Info(), " Token is busy.");
  const bool accessed = co_await serverAccessMonitor_->CheckPreviousServerAccessAsync();
  if (!accessed) {
    Write(logger->Info(), "Server is not accessed.");
    // An empty cache does not end the load here: it falls through and waits for init, which may
    // still fill the cache.
    if (auto cached = cache->LoadData()) {
      Write(logger->Info(), "Return cached data.");
      co_return cached;
    }
  }
  Write(logger->Info(), "Waiting for init request token.");
  co_await token->Task();
  Write(logger->Info(), "Return cached data.");
  co_return cache->LoadData();
}

EventsXCacheUpdatingLoader::EventsXCacheUpdatingLoader(std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                                                       std::shared_ptr<IRequestHandler> requestHandler,
                                                       Logging::ILoggerFactory& loggerFactory)
    : serverAccessMonitor_(std::move(serverAccessMonitor)),
      requestHandler_(std::move(requestHandler)),
      logger_(GetEventsLogger(loggerFactory)) {}

EventsXCacheUpdatingLoader::~EventsXCacheUpdatingLoader() { disposed_.Cancel(); }

engine::Task<std::optional<EventsCurrentResponse>> EventsXCacheUpdatingLoader::LoadDataAsync() {
  const engine::CancellationToken disposed = disposed_.Token();
  // The check is requested before the next link runs and awaited after it, so that it covers the
  // reply this load brings about.
  const engine::Task<bool> reached = serverAccessMonitor_->CheckServerAccessAsync();
  std::optional<EventsCurrentResponse> answer = co_await BaseEventsXLoader::LoadDataAsync();
  const bool accessed = co_await reached;
  disposed.ThrowIfCancellationRequested();
  if (!accessed) {
    Write(logger_->Info(), "Server is not accessed.");
    // Not awaited, so the caller gets its answer at once while the refresh goes on by itself.
    StartEventsXCacheUpdatingAsync().Forget();
  }
  co_return answer;
}

engine::Task<> EventsXCacheUpdatingLoader::StartEventsXCacheUpdatingAsync() {
  // Several loads may fail while one refresh is running; the flag keeps them from starting more
  // loops.
  if (eventsXCacheUpdating_) {
    Write(logger_->Info(), "EventsXCacheUpdating is already started.");
    co_return;
  }
  Write(logger_->Info(), "Start eventsXCacheUpdating.");
  eventsXCacheUpdating_ = true;
  const engine::CancellationToken disposed = disposed_.Token();
  const auto monitor = serverAccessMonitor_;
  const auto handler = requestHandler_;
  // Counting starts at 1 because the load that led here has already failed once. The first retry
  // therefore waits DelayAfter(1), and if that fails too the next waits DelayAfter(2).
  for (std::int64_t failures = 1;; ++failures) {
    const Milliseconds pause = kRepeatingLoadRetrySchedule.DelayAfter(failures);
    co_await engine::Delay(pause, disposed);
    const engine::Task<bool> reached = monitor->CheckServerAccessAsync();
    co_await handler->InvokeAsync();
    const bool accessed = co_await reached;
    // Must precede any use of members after the wait, since the loader's destructor cancels this
    // token.
    disposed.ThrowIfCancellationRequested();
    if (accessed) break;
  }
  Write(logger_->Info(), "Stop eventsXCacheUpdating.");
  eventsXCacheUpdating_ = false;
}

engine::Task<std::optional<EventsCurrentResponse>> EventsXLoader::LoadDataAsync() {
  const auto mediator = mediator_;
  co_await requestHandler_->InvokeAsync();
  // Reads what the mediator holds once the handler is done, so a run that announces nothing yields
  // the previous value.
  co_return mediator->EventsCurrentResponse();
}

}  // namespace Calmorren::LiveOps
