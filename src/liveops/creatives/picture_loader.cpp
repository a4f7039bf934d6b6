/*
 * Downloads a picture and decodes its body into a texture, turning a failed download into null for
 * the caller.
 */
#include "liveops/creatives/picture_loader.h"

#include "liveops/creatives/picture_decoding.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

LiveOpsPictureLoader::LiveOpsPictureLoader(Logging::ILoggerFactory& loggerFactory)
    : logger_(GetPicturesLogger(loggerFactory)), pictureDownloader_(loggerFactory) {}

engine::Task<std::shared_ptr<engine::Texture2D>> LiveOpsPictureLoader::LoadPictureAsync(std::string url) {
  const std::shared_ptr<engine::WebRequest> request = co_await pictureDownloader_.DownloadPictureAsync(url);
  // The downloader has already logged this failure, so nothing is logged here.
  if (request->result() != engine::WebRequestResult::Success) co_return nullptr;
  co_return DecodeCreativePicture(request->text(), url, *logger_);
}

}  // namespace Calmorren::LiveOps
