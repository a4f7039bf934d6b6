#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "liveops/creatives/creative_container.h"
#include "liveops/creatives/layout_interactivity.h"
#include "liveops/creatives/picture_creative_model_processor.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// Turns models into creatives one at a time, in arrival order: pictures,
// then the file, then the creative into its container. A model whose
// pictures or file fail is logged and leaves the queue, so the ones behind
// it go on.
class CreativeProcessor {
 public:
  // Each creative gets its interactivity from `fabric` (none without one)
  // and the delegate and clock of `services`.
  CreativeProcessor(std::shared_ptr<ICreativeContainer> container, std::shared_ptr<ILiveOpsFileDownloader> downloader,
                    std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                    Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ILayoutInteractivityFabric> fabric = {},
                    PopupServices services = {});
  ~CreativeProcessor();
  CreativeProcessor(const CreativeProcessor&) = delete;
  CreativeProcessor& operator=(const CreativeProcessor&) = delete;

  void ProcessCreativeModel(std::shared_ptr<CreativeModel> model) {
    DownloadCreativeModelAsync(std::move(model)).Forget();
  }
  engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model);
  [[nodiscard]] std::size_t QueueLength() const { return queue_.size(); }

 private:
  void HandleCreativeModel(std::shared_ptr<CreativeModel> model, std::shared_ptr<ILiveOpsFile> file);
  void OnCreativeClosed(Creative& creative);

  std::shared_ptr<ICreativeContainer> container_;
  std::shared_ptr<ILiveOpsFileDownloader> downloader_;
  std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor_;  // may be null
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<ILayoutInteractivityFabric> fabric_;
  PopupServices services_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::deque<std::uint64_t> queue_;
  std::uint64_t nextTicket_ = 0;
  std::map<const Creative*, engine::Subscription> closedSubscriptions_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
