#pragma once

#include <memory>

#include "foundation/http/i_http_connection.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/posting_request_handler.h"
#include "liveops/core/wire_records.h"
#include "liveops/events/events_current_received_mediator.h"

namespace Calmorren::LiveOps {

struct EventsCurrentRequestServices {
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache;
  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
};

// POST "/api/v3/events/current", one attempt per invocation. A 2xx reply
// that reads is cached and announced; any other outcome (an unreadable 2xx
// included) announces what the cache holds.
class EventsCurrentRequestHandler final : public PostingRequestHandler<EventsCurrentRequestServices>,
                                          public IEventsCurrentReceiver {
 public:
  EventsCurrentRequestHandler(bool completed, RequestOrder requestOrder, Services services)
      : PostingRequestHandler(completed, requestOrder, std::move(services)) {}

  void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> mediator) override {
    mediator_ = std::move(mediator);
  }

 protected:
  engine::Task<> HandleAsync() override;

 private:
  std::shared_ptr<IMediator<EventsCurrentResponse>> mediator_;
};

}  // namespace Calmorren::LiveOps
