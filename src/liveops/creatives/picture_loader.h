#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/texture_2d.h"
#include "foundation/logger_factory.h"
#include "liveops/creatives/picture_downloader.h"

namespace Calmorren::LiveOps {

class IPictureLoader {
 public:
  virtual ~IPictureLoader() = default;
  virtual engine::Task<std::shared_ptr<engine::Texture2D>> LoadPictureAsync(std::string url) = 0;
};

// A downloaded PNG or JPEG picture as a texture; null when the download
// fails, the bytes are no picture or they claim too large a one
// (DecodeCreativePicture).
class LiveOpsPictureLoader final : public IPictureLoader {
 public:
  explicit LiveOpsPictureLoader(Logging::ILoggerFactory& loggerFactory);
  engine::Task<std::shared_ptr<engine::Texture2D>> LoadPictureAsync(std::string url) override;

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  PictureDownloader pictureDownloader_;
};

}  // namespace Calmorren::LiveOps
