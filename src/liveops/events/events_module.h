#pragma once

#include <memory>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/events/i_events_module.h"
#include "liveops/api/i_server_access_monitor.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/init_request_handler.h"
#include "liveops/core/installer.h"
#include "liveops/core/request_handler.h"
#include "liveops/core/wire_records.h"
#include "liveops/events/events_loaders.h"

namespace Calmorren::LiveOps {

// The events feed over "/LiveOps/v2/eventsX.json", which every distributed
// init reply rewrites (from its construction on). LoadEvents runs the chain
// init-in-flight -> background refresh -> events request; the request waits
// for the init token and runs one at a time. Lives with the facade.
class EventsModule final : public IEventsModule {
 public:
  static constexpr const char* kEventXCacheFilePath = "/LiveOps/v2/eventsX.json";

  struct Services {
    std::shared_ptr<Http::IHttpConnection> httpConnection;
    std::shared_ptr<IRequestHandler> initRequestHandler;
    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor;
    std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
    std::shared_ptr<DistributorList<InitResponseWithRequest>> initResponseDistributors;
  };
  EventsModule(Logging::ILoggerFactory& loggerFactory, const Services& services);

  engine::Task<std::optional<EventsCurrentResponse>> LoadEvents() override { return loader_->LoadDataAsync(); }

 private:
  std::shared_ptr<EventsXDataLoader> loader_;
};

// Registers the EventsModule as IEventsModule.
class EventsModuleInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

}  // namespace Calmorren::LiveOps
