#include "liveops/creatives/picture_creative_model_processor.h"

#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

PictureCreativeModelProcessor::PictureCreativeModelProcessor(Logging::ILoggerFactory& loggerFactory,
                                                             std::shared_ptr<IPictureLoader> pictureLoader,
                                                             std::shared_ptr<IPictureCache> pictureCache)
    : logger_(GetPicturesLogger(loggerFactory)),
      pictureLoader_(std::move(pictureLoader)),
      pictureCache_(std::move(pictureCache)) {}

engine::Task<> PictureCreativeModelProcessor::ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) {
  if (!model->Layout) co_return;
  for (std::size_t i = 0; i < model->Layout->size(); ++i) {
    const std::optional<std::string> url = (*model->Layout)[i].PictureUrl();
    if (!url) continue;
    if (auto texture = pictureCache_->LoadTexture(*url)) {
      (*model->Layout)[i].PictureTexture = std::move(texture);
      continue;
    }
    Write(logger_->Info(), "Picture data not found in cache " + *url + " and will be downloaded.");
    auto texture = co_await pictureLoader_->LoadPictureAsync(*url);
    if (!texture) continue;
    pictureCache_->CacheTexture(*url, *texture);
    (*model->Layout)[i].PictureTexture = std::move(texture);
  }
}

void PictureCreativeModelProcessor::ReleaseCreativeModel(CreativeModel& model) {
  if (!model.Layout) return;
  for (ElementLayout& entry : *model.Layout) {
    if (!entry.PictureTexture) continue;
    entry.PictureTexture->Destroy();
    entry.PictureTexture.reset();
  }
}

}  // namespace Calmorren::LiveOps
