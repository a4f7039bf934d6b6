/*
 * Lets one inner download run at a time: each call queues a ticket, waits until it is at the head,
 * and gives it up when the coroutine ends.
 */
#include "liveops/files/queued_downloader.h"

#include "liveops/files/file_delivery_loggers.h"
#include "liveops/files/queue_ticket.h"

namespace Calmorren::LiveOps {

LiveOpsQueuedDownloader::LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> inner,
                                                 Logging::ILoggerFactory& loggerFactory)
    : inner_(std::move(inner)), logger_(GetDownloadFileModelLogger(loggerFactory)) {}

LiveOpsQueuedDownloader::~LiveOpsQueuedDownloader() { disposed_.Cancel(); }

engine::Task<std::shared_ptr<ILiveOpsFile>> LiveOpsQueuedDownloader::DownloadFileAsync(DownloadFileModel model) {
  // A local copy, still readable after an await during which this object may have been destroyed.
  const engine::CancellationToken disposed = disposed_.Token();
  const QueueTicket ticket(queue_, nextTicket_++, disposed);
  co_await ticket.WaitForTurn();
  // Copied because the model is moved away before the log line needs it.
  const std::string url = model.DownloadAssetBundleModel.AssetBundleUrl;
  auto file = co_await inner_->DownloadFileAsync(std::move(model));
  // Must come before logger_ is touched, since that member goes with the owner.
  disposed.ThrowIfCancellationRequested();
  if (!file) Write(logger_->Error(), "Failed to download DownloadFileModel " + url);
  co_return file;
}

}  // namespace Calmorren::LiveOps
