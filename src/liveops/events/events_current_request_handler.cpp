/*
 * Fetches the current events and passes the outcome to the mediator, with the cache standing in
 * when the reply is no use.
 */
#include "liveops/events/events_current_request_handler.h"

#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

engine::Task<> EventsCurrentRequestHandler::HandleAsync() {
  const auto cache = services_.dataCache;
  const engine::CancellationToken disposed = Disposed();
  const LiveOpsRequest request = services_.requestCreator->Create();
  const auto reply = co_await PostAsync<EventsCurrentResponse>(Paths::kEventsCurrent, request);
  disposed.ThrowIfCancellationRequested();
  const auto mediator = mediator_;
  // The mediator knows its receiver by that interface's address.
  const IEventsCurrentReceiver* self = this;
  if (Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode) && reply.Data) {
    cache->CacheData(reply.Data);
    if (mediator) mediator->Notify(self, reply.Data);
    co_return;
  }
  // With an empty cache this announces no value, which replaces the one the mediator held from an
  // earlier reply.
  if (mediator) mediator->Notify(self, cache->LoadData());
}

}  // namespace Calmorren::LiveOps
