#include "liveops/creatives/creative_module.h"

#include <exception>

#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

CampaignCreativesDistributor::CampaignCreativesDistributor(std::shared_ptr<CreativeProcessor> processor,
                                                           Logging::ILoggerFactory& loggerFactory)
    : processor_(std::move(processor)), logger_(GetCreativeLogger(loggerFactory)) {}

void CampaignCreativesDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
  if (!response.CreativeModels) return;
  for (const Json& record : *response.CreativeModels) {
    std::shared_ptr<CreativeModel> model;
    try {
      model = CreativeModel::Read(record);
    } catch (const std::exception& error) {
      Write(logger_->Error(), std::string("Unreadable creative skipped: ") + error.what());
      continue;
    }
    CreativeModelReceived.Raise(*model);
    processor_->ProcessCreativeModel(std::move(model));
  }
}

CreativeModule::CreativeModule(Logging::ILoggerFactory& loggerFactory,
                               std::shared_ptr<ILiveOpsFileDownloader> downloader,
                               std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                               DistributorList<LiveOpsCampaignsResponse>& campaignDistributors,
                               std::shared_ptr<ILayoutInteractivityFabric> fabric, PopupServices services)
    : logger_(GetCreativeLogger(loggerFactory)), container_(std::make_shared<CreativeContainer>()) {
  containerReceived_ = container_->CreativeReceived.Subscribe([this](Creative& creative) {
    Write(logger_->Info(), "Creative received \"" + creative.Model().InternalName + "\"");
    creativeReceived_.Raise(creative);
  });
  processor_ = std::make_shared<CreativeProcessor>(container_, std::move(downloader), std::move(creativeModelProcessor),
                                                   loggerFactory, std::move(fabric), std::move(services));
  campaignDistributors.push_back(std::make_shared<CampaignCreativesDistributor>(processor_, loggerFactory));
}

}  // namespace Calmorren::LiveOps
