#include "liveops/creatives/picture_loader.h"

#include <span>

#include "engine/async/awaitables.h"
#include "engine/net/web_request.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

LiveOpsPictureLoader::LiveOpsPictureLoader(Logging::ILoggerFactory& loggerFactory)
    : logger_(GetPicturesLogger(loggerFactory)) {}

LiveOpsPictureLoader::~LiveOpsPictureLoader() { disposed_.Cancel(); }

engine::Task<std::shared_ptr<engine::Texture2D>> LiveOpsPictureLoader::LoadPictureAsync(std::string url) {
  engine::WebRequest request(url);
  request.SetTimeoutSeconds(kTimeoutSeconds);
  request.SetMaxBodyBytes(kMaxPictureBytes);
  const engine::CancellationToken disposed = disposed_.Token();
  const engine::Task<> sent = request.SendWebRequest();
  co_await engine::WaitUntil([&request] { return request.isDone(); }, disposed);
  std::shared_ptr<engine::Texture2D> texture;
  if (request.result() == engine::WebRequestResult::Success) {
    const std::string& bytes = request.text();
    texture = engine::Texture2D::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  if (texture) {
    Write(logger_->Info(), "Picture data downloaded: " + url);
  } else {
    Write(logger_->Error(), "Picture data download failed: " + url);
  }
  co_return texture;
}

}  // namespace Calmorren::LiveOps
