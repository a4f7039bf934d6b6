/*
 * Sends chests to the open-chests endpoint and returns the reply as a task. OpenChest makes a
 * loader for each call; it pushes the call's chests into a builder shared with the request
 * creator, then runs the events loader registered by the constructor. That events loader is built
 * on the handler and on a mediator fed by the handler's distributor. The constructor has to wire
 * these around one builder and one distributor, or chests and replies would not meet.
 */
#include "liveops/events/open_chest_module.h"

#include "liveops/events/events_loaders.h"

namespace Calmorren::LiveOps {

engine::Task<std::optional<EventsCurrentResponse>> OpenChestsEventsDataLoader::LoadDataAsync() {
  // Building a request empties the shared builder, so a repeated attempt has to add its chests
  // again. They are copied here, which keeps the list for that next attempt.
  for (const auto& model : chestRequestModels_) chestsRequestsAggregator_->AddChestRequest(model);
  return eventsLoaderResolver_->GetEventsLoader(kEventLoaderResolveToken)->LoadDataAsync();
}

OpenChestModule::OpenChestModule(Logging::ILoggerFactory& loggerFactory,
                                 std::shared_ptr<Http::IHttpConnection> httpConnection,
                                 std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator)
    : loggerFactory_(loggerFactory), openChestRequestBuilder_(std::make_shared<OpenChestRequestBuilder>()) {
  const auto creator =
      std::make_shared<const OpenChestRequestCreator>(std::move(liveOpsRequestCreator), openChestRequestBuilder_);
  const auto distributor = std::make_shared<OpenChestResponseDistributor>();
  const auto handler = std::make_shared<OpenChestsRequestHandler>(
      true, RequestOrder::Waiting, loggerFactory,
      OpenChestsRequestHandler::Services{std::move(httpConnection), distributor, creator});
  const auto mediator = EventsCurrentReceivedMediator::For(*distributor);
  const auto resolver = std::make_shared<EventsLoaderResolver>();
  // LoadDataAsync looks the loader up by this same token, so both places must use the one
  // constant.
  resolver->AddEventsLoader(OpenChestsEventsDataLoader::kEventLoaderResolveToken,
                            std::make_shared<EventsXLoader>(handler, mediator));
  eventsLoaderResolver_ = resolver;
}

engine::Task<std::optional<EventsCurrentResponse>> OpenChestModule::OpenChest(
    std::vector<ChestRequestModel> chestRequestModels, bool repeatUntilSuccess) {
  const auto loader = std::make_shared<OpenChestsEventsDataLoader>(std::move(chestRequestModels),
                                                                   openChestRequestBuilder_, eventsLoaderResolver_);
  if (!repeatUntilSuccess) co_return co_await loader->LoadDataAsync();
  // The wrapper lives in this coroutine's frame, so it outlasts the load awaited below.
  RepeatUntilNotNullDataLoader<EventsCurrentResponse> repeating(loader, loggerFactory_);
  co_return co_await repeating.LoadDataAsync();
}

void OpenChestModuleInstaller::Install(ServiceLocator& serviceLocator) {
  const auto loggerFactory = serviceLocator.GetService<Logging::ILoggerFactory>();
  serviceLocator.RegisterService<IOpenChestModule>(
      std::make_shared<OpenChestModule>(*loggerFactory, serviceLocator.GetService<Http::IHttpConnection>(),
                                        serviceLocator.GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>()));
}

}  // namespace Calmorren::LiveOps
