#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/net/web_request.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"

namespace Calmorren::LiveOps {

// GETs one picture, at most kMaxPictureBytes and kTimeoutSeconds, and logs
// whether it came.
class PictureDownloader final {
 public:
  static constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{8} << 20;
  static constexpr double kTimeoutSeconds = 30;

  explicit PictureDownloader(Logging::ILoggerFactory& loggerFactory);
  ~PictureDownloader();
  PictureDownloader(const PictureDownloader&) = delete;
  PictureDownloader& operator=(const PictureDownloader&) = delete;

  // The finished request, whatever its result. Ends with the downloader:
  // a download in flight is then aborted.
  engine::Task<std::shared_ptr<engine::WebRequest>> DownloadPictureAsync(std::string url);

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
