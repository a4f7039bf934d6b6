#pragma once

#include <memory>
#include <vector>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/events/i_open_chest_module.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/posting_request_handler.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/wire_records.h"
#include "liveops/events/events_current_received_mediator.h"

namespace Calmorren::LiveOps {

// The chests waiting for the next open-chests request. A request takes
// every chest added before it is built, most recent first.
class OpenChestRequestBuilder {
 public:
  void AddChestRequest(ChestRequestModel model) { chestRequestModels_.push_back(std::move(model)); }
  void Build(OpenChestRequest& request);

 private:
  std::vector<ChestRequestModel> chestRequestModels_;  // a stack: the back is the top
};

// The common request filled by the common creator, then the pending chests.
class OpenChestRequestCreator {
 public:
  OpenChestRequestCreator(std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator,
                          std::shared_ptr<OpenChestRequestBuilder> openChestRequestBuilder)
      : liveOpsRequestCreator_(std::move(liveOpsRequestCreator)),
        openChestRequestBuilder_(std::move(openChestRequestBuilder)) {}
  [[nodiscard]] OpenChestRequest Create() const;

 private:
  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator_;
  std::shared_ptr<OpenChestRequestBuilder> openChestRequestBuilder_;
};

// Announces each open-chests reply (none after a failure) to its mediator.
class OpenChestResponseDistributor final : public IResponseDistributor<std::optional<EventsCurrentResponse>>,
                                           public IEventsCurrentReceiver {
 public:
  void Distribute(const std::optional<EventsCurrentResponse>& response) override;
  void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> mediator) override {
    mediator_ = std::move(mediator);
  }

 private:
  std::shared_ptr<IMediator<EventsCurrentResponse>> mediator_;
};

struct OpenChestsRequestServices {
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<IResponseDistributor<std::optional<EventsCurrentResponse>>> responseDistributor;
  std::shared_ptr<const OpenChestRequestCreator> openChestRequestCreator;
};

// POST "/api/v2/events/open_chests", one attempt per invocation, waiting
// for no other handler. A non-2xx reply is logged with its status's name;
// the reply's data (none after any failure) goes to the distributor.
class OpenChestsRequestHandler final : public PostingRequestHandler<OpenChestsRequestServices> {
 public:
  static constexpr const char* kOpenChestPath = Paths::kOpenChests;

  OpenChestsRequestHandler(bool completed, RequestOrder requestOrder, Logging::ILoggerFactory& loggerFactory,
                           Services services);

 protected:
  engine::Task<> HandleAsync() override;

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
