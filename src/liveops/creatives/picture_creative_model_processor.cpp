/*
 * Attaches textures to the picture entries of a creative's layout and destroys them again on
 * release. Each picture is sought in the cache first and downloaded only on a miss, one after
 * another.
 */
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
  // A copy of the entries: the layout may change while a download runs.
  const Layout entries = *model->Layout;
  for (const auto& entry : entries) {
    auto* picture = LayoutAs<PictureLayoutValue>(entry.get());
    if (!picture) continue;
    // Shared ownership keeps the value alive through the download, even if the entry leaves the
    // layout meanwhile.
    const std::shared_ptr<PictureLayoutValue> value = picture->ValuePointer();
    const std::string url = value->url;
    if (auto texture = pictureCache_->LoadTexture(url)) {
      value->PictureTexture = std::move(texture);
      continue;
    }
    Write(logger_->Info(), "Picture data not found in cache " + url + " and will be downloaded.");
    auto texture = co_await pictureLoader_->LoadPictureAsync(url);
    // A failed download skips this entry only; the loop goes on with the next.
    if (!texture) continue;
    // Caching comes before the move below, which empties the local pointer.
    pictureCache_->CacheTexture(url, texture);
    value->PictureTexture = std::move(texture);
  }
}

void PictureCreativeModelProcessor::ReleaseCreativeModel(CreativeModel& model) {
  if (!model.Layout) return;
  for (const auto& entry : *model.Layout) {
    auto* picture = LayoutAs<PictureLayoutValue>(entry.get());
    if (!picture || !picture->Value().PictureTexture) continue;
    // Destroy ends the texture explicitly, whoever else still holds the pointer; the reset then
    // makes a second release skip this entry.
    picture->Value().PictureTexture->Destroy();
    picture->Value().PictureTexture.reset();
  }
}

}  // namespace Calmorren::LiveOps
