#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"

namespace Calmorren::LiveOps {

class IPictureLoader {
 public:
  virtual ~IPictureLoader() = default;
  virtual engine::Task<std::shared_ptr<engine::Texture2D>> LoadPictureAsync(std::string url) = 0;
};

// GETs a PNG or JPEG picture, at most kMaxPictureBytes; null when the
// request fails or the bytes are no picture.
class LiveOpsPictureLoader final : public IPictureLoader {
 public:
  static constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{8} << 20;
  static constexpr double kTimeoutSeconds = 30;

  explicit LiveOpsPictureLoader(Logging::ILoggerFactory& loggerFactory);
  ~LiveOpsPictureLoader() override;
  LiveOpsPictureLoader(const LiveOpsPictureLoader&) = delete;
  LiveOpsPictureLoader& operator=(const LiveOpsPictureLoader&) = delete;
  // Ends with the loader: a download in flight is then aborted.
  engine::Task<std::shared_ptr<engine::Texture2D>> LoadPictureAsync(std::string url) override;

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
