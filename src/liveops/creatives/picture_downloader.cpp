/*
 * Runs one web request per call under a time and a size cap, waits for it to finish and logs the
 * outcome. A failed request is returned like a good one, so the caller must check result() itself.
 */
#include "liveops/creatives/picture_downloader.h"

#include "engine/async/awaitables.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

PictureDownloader::PictureDownloader(Logging::ILoggerFactory& loggerFactory)
    : logger_(GetPicturesLogger(loggerFactory)) {}

// Cancels the token that a pending WaitUntil in DownloadPictureAsync watches, so the wait ends
// with the downloader.
PictureDownloader::~PictureDownloader() { disposed_.Cancel(); }

engine::Task<std::shared_ptr<engine::WebRequest>> PictureDownloader::DownloadPictureAsync(std::string url) {
  auto request = std::make_shared<engine::WebRequest>(url);
  request->SetTimeoutSeconds(kTimeoutSeconds);
  request->SetMaxBodyBytes(kMaxPictureBytes);
  const engine::CancellationToken disposed = disposed_.Token();
  const engine::Task<> sent = request->SendWebRequest();
  co_await engine::WaitUntil([&request] { return request->isDone(); }, disposed);
  if (request->result() == engine::WebRequestResult::Success) {
    Write(logger_->Info(), "Picture data downloaded: " + url);
  } else {
    Write(logger_->Error(), "Picture data download failed: " + url);
  }
  co_return request;
}

}  // namespace Calmorren::LiveOps
