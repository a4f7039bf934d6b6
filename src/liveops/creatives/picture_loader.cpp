#include "liveops/creatives/picture_loader.h"

#include <span>

#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

LiveOpsPictureLoader::LiveOpsPictureLoader(Logging::ILoggerFactory& loggerFactory)
    : logger_(GetPicturesLogger(loggerFactory)), pictureDownloader_(loggerFactory) {}

engine::Task<std::shared_ptr<engine::Texture2D>> LiveOpsPictureLoader::LoadPictureAsync(std::string url) {
  const std::shared_ptr<engine::WebRequest> request = co_await pictureDownloader_.DownloadPictureAsync(url);
  if (request->result() != engine::WebRequestResult::Success) co_return nullptr;
  const std::string& bytes = request->text();
  auto texture =
      engine::Texture2D::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!texture) Write(logger_->Error(), "Picture data is no picture: " + url);
  co_return texture;
}

}  // namespace Calmorren::LiveOps
