#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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
  // Each creative gets its interactivity from `fabric` (none without one),
  // the delegate and clock of `services` and `instantiatePrefabFactory` to
  // make its popup (the creative's default without one).
  CreativeProcessor(std::shared_ptr<ICreativeContainer> container, std::shared_ptr<ILiveOpsFileDownloader> downloader,
                    std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                    Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ILayoutInteractivityFabric> fabric = {},
                    PopupServices services = {},
                    std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory = {});
  ~CreativeProcessor();
  CreativeProcessor(const CreativeProcessor&) = delete;
  CreativeProcessor& operator=(const CreativeProcessor&) = delete;

  // Starts DownloadCreativeModelAsync without waiting; the processing is
  // kept for TakeStartedProcessing until it ends.
  void ProcessCreativeModel(std::shared_ptr<CreativeModel> model);
  engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model);
  // The processings ProcessCreativeModel started since the last call, in
  // start order (those already ended may be missing); they are no longer
  // kept.
  [[nodiscard]] std::vector<engine::Task<>> TakeStartedProcessing() { return std::exchange(started_, {}); }
  [[nodiscard]] std::size_t QueueLength() const { return queue_.size(); }
  // Whether a creative of this id and instance id is in processing or in
  // the container: one more copy of it would only show it twice.
  [[nodiscard]] bool Holds(const CreativeModel& model) const;

 private:
  void HandleCreativeModel(std::shared_ptr<CreativeModel> model, std::shared_ptr<ILiveOpsFile> file);
  void OnCreativeClosed(Creative& creative);

  std::shared_ptr<ICreativeContainer> container_;
  std::shared_ptr<ILiveOpsFileDownloader> downloader_;
  std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor_;  // may be null
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<ILayoutInteractivityFabric> fabric_;
  PopupServices services_;
  std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::deque<std::uint64_t> queue_;
  std::uint64_t nextTicket_ = 0;
  std::vector<engine::Task<>> started_;
  std::vector<std::shared_ptr<const CreativeModel>> processing_;
  std::map<const Creative*, engine::Subscription> closedSubscriptions_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
