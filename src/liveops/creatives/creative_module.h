#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/wire_records.h"
#include "liveops/creatives/cache_creatives_container_proxy.h"
#include "liveops/creatives/creative_container.h"
#include "liveops/creatives/creative_model_received_mediator.h"
#include "liveops/creatives/creative_processor.h"

namespace Calmorren::LiveOps {

// Announces every creative of a campaigns reply (and of the init reply,
// which passes its creatives on as one) to its mediator, in reply order. A
// creative whose record cannot be read is logged and skipped, and so is
// one `held` says is held already (a server may send it again with every
// answer).
class CampaignCreativesDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse>,
                                           public ICreativeReceiver {
 public:
  using Held = std::function<bool(const CreativeModel&)>;
  explicit CampaignCreativesDistributor(Logging::ILoggerFactory& loggerFactory, Held held = {});
  void Distribute(const LiveOpsCampaignsResponse& response) override;
  void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<std::shared_ptr<CreativeModel>>> mediator) override {
    creativeModelReceivedMediator_ = std::move(mediator);
  }

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  Held held_;
  std::shared_ptr<IMediator<std::shared_ptr<CreativeModel>>> creativeModelReceivedMediator_;
};

class ICreativeModule {
 public:
  virtual ~ICreativeModule() = default;
  [[nodiscard]] virtual const std::vector<std::shared_ptr<Creative>>& Creatives() const = 0;
  virtual engine::Event<Creative&>& CreativeReceived() = 0;
};

// The creatives of campaigns: received models go through the processor
// into the module's container, which announces each creative; one it
// holds already (same id and instance id) is not taken again. With
// `undisplayedCreatives` the processor fills the container through a
// CacheCreativesContainerProxy over that cache. Popups are made by
// `instantiatePrefabFactory` (the creatives' default without one).
class CreativeModule final : public ICreativeModule {
 public:
  CreativeModule(Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ILiveOpsFileDownloader> downloader,
                 std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                 DistributorList<LiveOpsCampaignsResponse>& campaignDistributors,
                 std::shared_ptr<ILayoutInteractivityFabric> fabric = {}, PopupServices services = {},
                 std::shared_ptr<IDataCache<CreativesCache>> undisplayedCreatives = {},
                 std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory = {});

  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override {
    return container_->Creatives();
  }
  engine::Event<Creative&>& CreativeReceived() override { return creativeReceived_; }
  [[nodiscard]] const std::shared_ptr<CreativeContainer>& Container() const { return container_; }
  [[nodiscard]] CreativeProcessor& Processor() const { return *processor_; }
  [[nodiscard]] CreativeModelReceivedMediator& ModelReceivedMediator() const { return *creativeModelReceivedMediator_; }

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::Event<Creative&> creativeReceived_;
  std::shared_ptr<CreativeContainer> container_;
  engine::Subscription containerReceived_;
  std::shared_ptr<CreativeProcessor> processor_;
  std::shared_ptr<CreativeModelReceivedMediator> creativeModelReceivedMediator_;
};

}  // namespace Calmorren::LiveOps
