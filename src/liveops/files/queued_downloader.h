#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// One download of the chain at a time, in call order. Every call leaves
// the queue when it ends, with a file, without one or with an error, so
// nothing waits behind a failed download.
class LiveOpsQueuedDownloader final : public ILiveOpsFileDownloader {
 public:
  LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> inner, Logging::ILoggerFactory& loggerFactory);
  ~LiveOpsQueuedDownloader() override;
  LiveOpsQueuedDownloader(const LiveOpsQueuedDownloader&) = delete;
  LiveOpsQueuedDownloader& operator=(const LiveOpsQueuedDownloader&) = delete;

  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;
  [[nodiscard]] std::size_t QueueLength() const { return queue_.size(); }

 private:
  std::shared_ptr<ILiveOpsFileDownloader> inner_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::deque<std::uint64_t> queue_;
  std::uint64_t nextTicket_ = 0;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
