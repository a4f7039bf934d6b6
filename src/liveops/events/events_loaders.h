#pragma once

#include <memory>
#include <optional>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "liveops/api/events/event_models.h"
#include "liveops/api/i_server_access_monitor.h"
#include "liveops/core/data_loader.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/request_handler.h"
#include "liveops/events/events_current_received_mediator.h"

namespace Calmorren::LiveOps {

// One link of the events chain: answers itself or asks the next link.
class IEventsXLoader {
 public:
  virtual ~IEventsXLoader() = default;
  // Returns `next`, so links chain in one expression.
  virtual std::shared_ptr<IEventsXLoader> SetNext(std::shared_ptr<IEventsXLoader> next) = 0;
  virtual engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() = 0;
};

// The next link's answer; none at the end of the chain.
class BaseEventsXLoader : public IEventsXLoader {
 public:
  std::shared_ptr<IEventsXLoader> SetNext(std::shared_ptr<IEventsXLoader> next) override {
    next_ = std::move(next);
    return next_;
  }
  engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() override;

 protected:
  std::shared_ptr<IEventsXLoader> next_;
};

// While an init request is in flight: the cache without waiting when this
// run's first reply failed and the cache holds events, else the cache as
// init leaves it. No init in flight: the next link.
class EventsXLoaderRequestTokenProgress final : public BaseEventsXLoader {
 public:
  EventsXLoaderRequestTokenProgress(std::shared_ptr<RequestToken> initRequestToken,
                                    std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache,
                                    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                                    Logging::ILoggerFactory& loggerFactory);
  engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() override;

 private:
  std::shared_ptr<RequestToken> initRequestToken_;
  std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache_;
  std::shared_ptr<IServerAccessMonitor> serverAccessMonitor_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

// The next link's answer; when the reply behind it failed, starts one
// background refresh that sends the events request again on
// kRepeatingLoadRetrySchedule until a reply is 2xx. Destroying the loader
// ends the refresh.
class EventsXCacheUpdatingLoader final : public BaseEventsXLoader {
 public:
  EventsXCacheUpdatingLoader(std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                             std::shared_ptr<IRequestHandler> requestHandler, Logging::ILoggerFactory& loggerFactory);
  ~EventsXCacheUpdatingLoader() override;
  EventsXCacheUpdatingLoader(const EventsXCacheUpdatingLoader&) = delete;
  EventsXCacheUpdatingLoader& operator=(const EventsXCacheUpdatingLoader&) = delete;

  engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() override;

 private:
  engine::Task<> StartEventsXCacheUpdatingAsync();

  std::shared_ptr<IServerAccessMonitor> serverAccessMonitor_;
  std::shared_ptr<IRequestHandler> requestHandler_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  bool eventsXCacheUpdating_ = false;
  engine::CancellationTokenSource disposed_;
};

// Runs its handler and answers what the mediator received; the end of a chain.
class EventsXLoader final : public BaseEventsXLoader, public IDataLoader<EventsCurrentResponse> {
 public:
  EventsXLoader(std::shared_ptr<IRequestHandler> requestHandler,
                std::shared_ptr<EventsCurrentReceivedMediator> mediator)
      : requestHandler_(std::move(requestHandler)), mediator_(std::move(mediator)) {}
  engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() override;

 private:
  std::shared_ptr<IRequestHandler> requestHandler_;
  std::shared_ptr<EventsCurrentReceivedMediator> mediator_;
};

// A chain as a data loader.
class EventsXDataLoader final : public IDataLoader<EventsCurrentResponse> {
 public:
  explicit EventsXDataLoader(std::shared_ptr<IEventsXLoader> head) : head_(std::move(head)) {}
  engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() override { return head_->LoadDataAsync(); }

 private:
  std::shared_ptr<IEventsXLoader> head_;
};

}  // namespace Calmorren::LiveOps
