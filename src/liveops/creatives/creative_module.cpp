/*
 * Connects campaign replies to the creatives they carry. The distributor reads each record, drops
 * those that are unreadable or already held, and notifies its mediator, which starts the
 * processor; the processor fills the container, whose event is passed on as the module's own. The
 * CreativeModule constructor builds this chain from the container backwards and joins the campaign
 * distributors as its last step.
 */
#include "liveops/creatives/creative_module.h"

#include <exception>

#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

CampaignCreativesDistributor::CampaignCreativesDistributor(Logging::ILoggerFactory& loggerFactory, Held held)
    : logger_(GetCreativeLogger(loggerFactory)), held_(std::move(held)) {}

void CampaignCreativesDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
  // A reply that comes before a mediator is registered is dropped, not kept for later.
  if (!response.CreativeModels || !creativeModelReceivedMediator_) return;
  for (const Json& record : *response.CreativeModels) {
    std::shared_ptr<CreativeModel> model;
    // The try covers a single record, so a bad one costs only itself.
    try {
      model = CreativeModel::Read(record);
    } catch (const std::exception& error) {
      Write(logger_->Error(), std::string("Unreadable creative skipped: ") + error.what());
      continue;
    }
    // An empty held_ means no check.
    if (held_ && held_(*model)) {
      Write(logger_->Info(), "Creative already held: \"" + model->InternalName + "\" " + std::to_string(model->Id) +
                                 " " + model->InstanceId);
      continue;
    }
    // Named as the receiver the mediator was registered with.
    creativeModelReceivedMediator_->Notify(static_cast<const ICreativeReceiver*>(this), model);
  }
}

CreativeModule::CreativeModule(Logging::ILoggerFactory& loggerFactory,
                               std::shared_ptr<ILiveOpsFileDownloader> downloader,
                               std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                               DistributorList<LiveOpsCampaignsResponse>& campaignDistributors,
                               std::shared_ptr<ILayoutInteractivityFabric> fabric, PopupServices services,
                               std::shared_ptr<IDataCache<CreativesCache>> undisplayedCreatives,
                               std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : logger_(GetCreativeLogger(loggerFactory)), container_(std::make_shared<CreativeContainer>()) {
  // The handler captures this, so the module itself keeps the subscription.
  containerReceived_ = container_->CreativeReceived.Subscribe([this](Creative& creative) {
    Write(logger_->Info(), "Creative received \"" + creative.Model().InternalName + "\"");
    creativeReceived_.Raise(creative);
  });
  // With a cache the processor fills through the proxy, yet Creatives() and the event still come
  // from container_ itself.
  std::shared_ptr<ICreativeContainer> filled = container_;
  if (undisplayedCreatives)
    filled = std::make_shared<CacheCreativesContainerProxy>(container_, std::move(undisplayedCreatives));
  processor_ = std::make_shared<CreativeProcessor>(filled, std::move(downloader), std::move(creativeModelProcessor),
                                                   loggerFactory, std::move(fabric), std::move(services),
                                                   std::move(instantiatePrefabFactory));
  // The processor goes with the module, the distributor may outlive it.
  const auto distributor = std::make_shared<CampaignCreativesDistributor>(
      loggerFactory, [processor = std::weak_ptr<CreativeProcessor>(processor_)](const CreativeModel& model) {
        const auto alive = processor.lock();
        return alive && alive->Holds(model);
      });
  // For also registers the mediator with the distributor. This comes before the list entry below,
  // because Distribute ignores replies while it has no mediator.
  creativeModelReceivedMediator_ = CreativeModelReceivedMediator::For(*distributor, processor_);
  campaignDistributors.push_back(distributor);
}

}  // namespace Calmorren::LiveOps
