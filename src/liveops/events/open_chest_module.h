#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/events/i_open_chest_module.h"
#include "liveops/core/data_loader.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/installer.h"
#include "liveops/core/wire_records.h"
#include "liveops/events/events_loader_resolver.h"
#include "liveops/events/open_chest_requests.h"

namespace Calmorren::LiveOps {

// One attempt of one OpenChest call: pushes the call's chests, then runs
// the loader registered under kEventLoaderResolveToken.
class OpenChestsEventsDataLoader final : public IDataLoader<EventsCurrentResponse> {
 public:
  static constexpr const char* kEventLoaderResolveToken = "OpenChestsEventsDataLoader";

  OpenChestsEventsDataLoader(std::vector<ChestRequestModel> chestRequestModels,
                             std::shared_ptr<OpenChestRequestBuilder> chestsRequestsAggregator,
                             std::shared_ptr<const IEventsLoaderResolver> eventsLoaderResolver)
      : chestRequestModels_(std::move(chestRequestModels)),
        chestsRequestsAggregator_(std::move(chestsRequestsAggregator)),
        eventsLoaderResolver_(std::move(eventsLoaderResolver)) {}
  engine::Task<std::optional<EventsCurrentResponse>> LoadDataAsync() override;

 private:
  std::vector<ChestRequestModel> chestRequestModels_;
  std::shared_ptr<OpenChestRequestBuilder> chestsRequestsAggregator_;
  std::shared_ptr<const IEventsLoaderResolver> eventsLoaderResolver_;
};

// Opens chests through one open-chests handler that does not wait for init.
// Every attempt carries its call's chests once, together with those of the
// calls made while a request was in flight. Lives with the facade.
class OpenChestModule final : public IOpenChestModule {
 public:
  OpenChestModule(Logging::ILoggerFactory& loggerFactory, std::shared_ptr<Http::IHttpConnection> httpConnection,
                  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator);

  engine::Task<std::optional<EventsCurrentResponse>> OpenChest(std::vector<ChestRequestModel> chestRequestModels,
                                                               bool repeatUntilSuccess) override;

 private:
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<OpenChestRequestBuilder> openChestRequestBuilder_;
  std::shared_ptr<const IEventsLoaderResolver> eventsLoaderResolver_;
};

// Registers the OpenChestModule as IOpenChestModule.
class OpenChestModuleInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

}  // namespace Calmorren::LiveOps
