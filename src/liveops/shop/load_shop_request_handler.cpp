/*
 * Sends one catalogue request and turns the reply into user state: the shop, the attributes still
 * to send and the success flag.
 */
#include "liveops/shop/load_shop_request_handler.h"

#include "liveops/core/live_ops_loggers.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

LoadShopRequestHandler::LoadShopRequestHandler(bool completed, RequestOrder requestOrder,
                                               Logging::ILoggerFactory& loggerFactory, Services services)
    : PostingRequestHandler(completed, requestOrder, std::move(services)),
      logger_(GetLiveOpsLogger(loggerFactory)) {}

engine::Task<> LoadShopRequestHandler::HandleAsync() {
  Write(logger_->Info(), "Load shop");
  const auto user = services_.liveOpsUser;
  const engine::CancellationToken disposed = Disposed();
  const LiveOpsRequest request = services_.requestCreator->Create();
  const auto reply = co_await PostAsync<LiveOpsResponse>(Paths::kCatalog, request);
  // A disposed handler throws here, before any user state is written for this reply.
  disposed.ThrowIfCancellationRequested();
  const bool accepted = Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode);
  if (accepted && !reply.Data) Write(logger_->Error(), "Catalogue reply could not be read");
  if (accepted && reply.Data) {
    const auto& shop = reply.Data->shop;
    // A readable reply without a shop sets the catalogue to null and still counts as a success.
    user->SetShop(shop ? std::make_shared<const Shop>(*shop) : nullptr);
    // Passes the attributes of the request as sent, since the user's own may have changed during
    // the await.
    user->ClearSentAttributes(request.Attributes.value_or(std::vector<LiveOpsRequest::Attribute>{}));
  }
  user->LastShopRequestWasSuccessful = accepted && reply.Data;
}

}  // namespace Calmorren::LiveOps
