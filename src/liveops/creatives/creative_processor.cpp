/*
 * Takes models through pictures, file download and hand-over to the container, one at a time by
 * ticket. ProcessCreativeModel starts a coroutine that lists the model in processing_, waits its
 * turn in queue_ and, on success, ends in HandleCreativeModel, which builds the creative and
 * watches for its closing. Closing drops the subscription and releases the model and the
 * container's creative. The destructor cancels disposed_, which the coroutine checks after the
 * picture and download steps succeed.
 */
#include "liveops/creatives/creative_processor.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/log.h"
#include "liveops/files/file_delivery_loggers.h"
#include "liveops/files/queue_ticket.h"

namespace Calmorren::LiveOps {
namespace {

// Lists a model as in processing for its scope, unless the processor went
// meanwhile (`alive` cancelled).
class InProcessing {
 public:
  InProcessing(std::vector<std::shared_ptr<const CreativeModel>>& list, std::shared_ptr<const CreativeModel> model,
               engine::CancellationToken alive)
      : list_(list), model_(std::move(model)), alive_(std::move(alive)) {
    list_.push_back(model_);
  }
  // Removal is by pointer, so a different model object with the same ids stays listed. After
  // cancellation the list may be gone with its processor and is left alone.
  ~InProcessing() {
    if (!alive_.IsCancellationRequested()) std::erase(list_, model_);
  }
  InProcessing(const InProcessing&) = delete;
  InProcessing& operator=(const InProcessing&) = delete;

 private:
  std::vector<std::shared_ptr<const CreativeModel>>& list_;
  std::shared_ptr<const CreativeModel> model_;
  engine::CancellationToken alive_;
};

}  // namespace

CreativeProcessor::CreativeProcessor(std::shared_ptr<ICreativeContainer> container,
                                     std::shared_ptr<ILiveOpsFileDownloader> downloader,
                                     std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                                     Logging::ILoggerFactory& loggerFactory,
                                     std::shared_ptr<ILayoutInteractivityFabric> fabric, PopupServices services,
                                     std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : container_(std::move(container)),
      downloader_(std::move(downloader)),
      creativeModelProcessor_(std::move(creativeModelProcessor)),
      loggerFactory_(loggerFactory),
      fabric_(std::move(fabric)),
      services_(std::move(services)),
      instantiatePrefabFactory_(std::move(instantiatePrefabFactory)),
      logger_(GetCreativeLogger(loggerFactory)) {}

CreativeProcessor::~CreativeProcessor() { disposed_.Cancel(); }

void CreativeProcessor::ProcessCreativeModel(std::shared_ptr<CreativeModel> model) {
  // Ended ones go, so a processor nobody takes from keeps only what runs.
  std::erase_if(started_, [](const engine::Task<>& processing) { return processing.IsCompleted(); });
  started_.push_back(DownloadCreativeModelAsync(std::move(model)));
  started_.back().Forget();
}

// Both ids must match: id 7 with instance "a" is not id 7 with instance "b".
bool CreativeProcessor::Holds(const CreativeModel& model) const {
  const auto same = [&](const CreativeModel& other) {
    return other.Id == model.Id && other.InstanceId == model.InstanceId;
  };
  return std::ranges::any_of(processing_, [&](const auto& other) { return same(*other); }) ||
         std::ranges::any_of(container_->Creatives(), [&](const auto& held) { return held && same(held->Model()); });
}

engine::Task<> CreativeProcessor::DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) {
  // The token is a local copy, because disposed_ may be gone by the time an await returns.
  const engine::CancellationToken disposed = disposed_.Token();
  // Locals end in reverse order, so the ticket goes before the listing, and both last until the
  // coroutine ends, on failure too. The first model gets ticket 0, the next 1.
  const InProcessing inProcessing(processing_, model, disposed);
  const QueueTicket ticket(queue_, nextTicket_++, disposed);
  co_await ticket.WaitForTurn();
  std::shared_ptr<ILiveOpsFile> file;
  try {
    // A picture failure skips the download; file stays null and the failure path below serves both
    // steps.
    if (creativeModelProcessor_) co_await creativeModelProcessor_->ProcessCreativeModelAsync(model);
    disposed.ThrowIfCancellationRequested();
    file = co_await downloader_->DownloadFileAsync(model->DownloadFileModel);
    disposed.ThrowIfCancellationRequested();
  } catch (const engine::OperationCanceledException&) {
    // Cancellation ends the processing here, without the error log and release of an ordinary
    // failure.
    throw;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  if (!file) {
    Write(logger_->Error(), "Failed to download creative " + model->InternalName);
    if (creativeModelProcessor_) creativeModelProcessor_->ReleaseCreativeModel(*model);
    co_return;
  }
  // The model is still in processing_ during this call, so Holds has no gap while the creative
  // goes into the container.
  HandleCreativeModel(std::move(model), std::move(file));
}

void CreativeProcessor::HandleCreativeModel(std::shared_ptr<CreativeModel> model, std::shared_ptr<ILiveOpsFile> file) {
  // A copy for each creative, so one creative's interactivity does not carry over to the next.
  PopupServices services = services_;
  services.loggerFactory = &loggerFactory_;
  if (fabric_) services.interactivity = fabric_->CreateLayoutInteractivity(model);
  auto creative = std::make_shared<Creative>(std::move(model), std::move(file), loggerFactory_, std::move(services),
                                             instantiatePrefabFactory_);
  // Subscribing comes before enqueuing, so a close during EnqueueCreative is noticed. The key is
  // an address that a later creative can reuse; insert_or_assign then replaces the old entry.
  closedSubscriptions_.insert_or_assign(
      creative.get(), creative->Closed.Subscribe([this](Creative& closed) { OnCreativeClosed(closed); }));
  container_->EnqueueCreative(std::move(creative));
}

void CreativeProcessor::OnCreativeClosed(Creative& creative) {
  closedSubscriptions_.erase(&creative);
  if (creativeModelProcessor_) creativeModelProcessor_->ReleaseCreativeModel(creative.Model());
  // Last, because the container may drop the final owner, after which creative must not be used.
  container_->ReleaseCreative(creative);
}

}  // namespace Calmorren::LiveOps
