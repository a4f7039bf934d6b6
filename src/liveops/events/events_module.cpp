/*
 * Builds the events feed and registers it with the service locator. One cache is shared by the
 * init reply distributor, the request handler and the first link of the chain, so events written
 * by either route are seen by the others.
 */
#include "liveops/events/events_module.h"

#include "liveops/events/events_current_request_handler.h"

namespace Calmorren::LiveOps {

EventsModule::EventsModule(Logging::ILoggerFactory& loggerFactory, const Services& services) {
  const auto cache = std::make_shared<FileDataCache<EventsCurrentResponse>>(loggerFactory, kEventXCacheFilePath);
  services.initResponseDistributors->push_back(std::make_shared<InitResponseEventsDistributor>(cache));
  const auto handler = std::make_shared<EventsCurrentRequestHandler>(
      true, RequestOrder::Waiting,
      EventsCurrentRequestHandler::Services{services.httpConnection, cache, services.requestCreator});
  // Ties the handler to the init request's token, the same one the first link checks.
  handler->AddBlockingRequestToken(services.initRequestHandler->Token());
  // Registers the mediator with the handler before any load can run; otherwise replies would have
  // nowhere to go and the last link would answer with nothing.
  const auto mediator = EventsCurrentReceivedMediator::For(*handler);

  const auto head = std::make_shared<EventsXLoaderRequestTokenProgress>(services.initRequestHandler->Token(), cache,
                                                                        services.serverAccessMonitor, loggerFactory);
  // SetNext returns its argument, so the second call extends the updating loader and not the head.
  // Both links share one handler, so a background refresh feeds the same cache and mediator as a
  // normal load.
  head->SetNext(std::make_shared<EventsXCacheUpdatingLoader>(services.serverAccessMonitor, handler, loggerFactory))
      ->SetNext(std::make_shared<EventsXLoader>(handler, mediator));
  loader_ = std::make_shared<EventsXDataLoader>(head);
}

void EventsModuleInstaller::Install(ServiceLocator& serviceLocator) {
  const auto loggerFactory = serviceLocator.GetService<Logging::ILoggerFactory>();
  // The braces fill Services by position, so the lookups must follow the order in which its fields
  // are declared.
  const EventsModule::Services services{serviceLocator.GetService<Http::IHttpConnection>(),
                                        serviceLocator.GetService<IRequestHandler>(),
                                        serviceLocator.GetService<IServerAccessMonitor>(),
                                        serviceLocator.GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>(),
                                        serviceLocator.GetService<DistributorList<InitResponseWithRequest>>()};
  serviceLocator.RegisterService<IEventsModule>(std::make_shared<EventsModule>(*loggerFactory, services));
}

}  // namespace Calmorren::LiveOps
