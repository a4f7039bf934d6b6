/*
 * Builds the open-chests request from the pending chests, posts it and hands the outcome on.
 * HandleAsync gets the request from the creator, which drains the shared builder, and passes the
 * reply's data or nullopt to the distributor, which notifies its mediator if one is set.
 */
#include "liveops/events/open_chest_requests.h"

#include <fmt/format.h>

#include "foundation/http/http_status_code.h"
#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {

void OpenChestRequestBuilder::Build(OpenChestRequest& request) {
  // Chests added as A, B, C go out as C, B, A.
  request.Chests.assign(chestRequestModels_.rbegin(), chestRequestModels_.rend());
  chestRequestModels_.clear();
}

OpenChestRequest OpenChestRequestCreator::Create() const {
  OpenChestRequest request;
  // Assigns just the base part; the chests are filled in by Build.
  static_cast<LiveOpsRequest&>(request) = liveOpsRequestCreator_->Create();
  openChestRequestBuilder_->Build(request);
  return request;
}

void OpenChestResponseDistributor::Distribute(const std::optional<EventsCurrentResponse>& response) {
  // The mediator knows its receiver by that interface's address.
  const IEventsCurrentReceiver* self = this;
  if (mediator_) mediator_->Notify(self, response);
}

OpenChestsRequestHandler::OpenChestsRequestHandler(bool completed, RequestOrder requestOrder,
                                                   Logging::ILoggerFactory& loggerFactory, Services services)
    : PostingRequestHandler(completed, requestOrder, std::move(services)),
      logger_(GetLiveOpsLogger(loggerFactory)) {}

engine::Task<> OpenChestsRequestHandler::HandleAsync() {
  // Held by the frame, so services_ need not be read after the await.
  const auto distributor = services_.responseDistributor;
  const engine::CancellationToken disposed = Disposed();
  const OpenChestRequest request = services_.openChestRequestCreator->Create();
  const auto reply = co_await PostAsync<EventsCurrentResponse>(kOpenChestPath, request);
  // Disposal during the post ends the handler here, before logger_ is read.
  disposed.ThrowIfCancellationRequested();
  const bool accepted = Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode);
  if (!accepted) {
    Write(logger_->Error(), fmt::format("OpenChestsRequestHandler failed with http status code {}.",
                                        Http::StatusCodeName(reply.StatusCode)));
  }
  distributor->Distribute(accepted ? reply.Data : std::nullopt);
}

}  // namespace Calmorren::LiveOps
