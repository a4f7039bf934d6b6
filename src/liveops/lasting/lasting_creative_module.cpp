/*
 * Carries lasting creatives from a campaigns reply to loaded items. The distributor keeps the
 * reply; a load then reads its records into models, gives the container their empty items and
 * notifies the mediator, whose processor builds the creatives that fill them. Loads queue up
 * because they share one container and one processor. A click on a lobby icon goes back through
 * the container to its item, which raises a display request.
 */
#include "liveops/lasting/lasting_creative_module.h"

#include <exception>
#include <tuple>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/log.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/files/composite_files_in_use.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {
namespace {

// Optional parts and parts that failed to load are null here, and appear in the log as "NONE".
std::string Quoted(const std::shared_ptr<Creative>& creative) {
  return creative ? "\"" + creative->Model().InternalName + "\"" : "\"NONE\"";
}

}  // namespace

// Ignores other element kinds, and clicks that come when the container is gone or has no list yet.
void CreativeIconLayoutInteractivity::Interact(const std::string&, ElementTypeManifest kind) {
  const auto container = container_.lock();
  if (kind != ElementTypeManifest::CreativeIconButton || !container || !container->LastingCreatives()) return;
  // A copy: a display request may replace the collection.
  const auto items = *container->LastingCreatives();
  for (const auto& item : items) {
    // The id was copied into the icon's model when it was compiled. The first item that has it
    // gets the click, so one click raises at most one request.
    if (static_cast<std::int64_t>(item->Id()) != creativeModel_->Id) continue;
    item->TriggerIconClick();
    return;
  }
}

// The offer handler, when there is a fabric for it, goes into the composite ahead of the icon
// handler.
std::shared_ptr<ILayoutInteractivity> LastingCreativeLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<CreativeModel>& creativeModel) {
  std::vector<std::shared_ptr<ILayoutInteractivity>> handlers;
  if (offerFabric_) handlers.push_back(offerFabric_->CreateLayoutInteractivity(creativeModel));
  handlers.push_back(std::make_shared<CreativeIconLayoutInteractivity>(container_, creativeModel));
  return std::make_shared<LayoutInteractivityComposite>(std::move(handlers));
}

LastingCreativeDistributor::LastingCreativeDistributor(std::shared_ptr<const ILastingCreativeModelCompiler> compiler,
                                                       std::shared_ptr<LastingCreativeContainer> container,
                                                       std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache,
                                                       Logging::ILoggerFactory& loggerFactory)
    : lastingCreativeModelCompiler_(std::move(compiler)),
      lastingCreativeContainer_(std::move(container)),
      dataCache_(std::move(dataCache)),
      logger_(loggerFactory.GetLogger({kSdkTag, "LastingCreative"})) {}

// A reply without a lasting list changes nothing here: the reply kept earlier stays the one to
// load.
void LastingCreativeDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
  if (!response.LastingCreativeModels) return;
  // Kept before the event is raised, so a handler that starts a load at once already gets this
  // reply.
  cachedResponse_ = response;
  LastingCreativeModelsAvailable.Raise();
}

// Works from a local copy of the reply, so a newer one arriving through Distribute() during the
// notifications does not disturb the records being read.
std::vector<std::shared_ptr<LastingCreativeModel>> LastingCreativeDistributor::DistributeCachedResponse() {
  std::optional<LiveOpsCampaignsResponse> response = cachedResponse_;
  // In this module the cache is the proxy, which answers a missing file with an empty list; the
  // container then gets an empty collection and counts as loaded.
  if (!response) response = dataCache_->LoadData();
  std::vector<std::shared_ptr<LastingCreativeModel>> models;
  // Returns before the container is touched, so its present collection stays.
  if (!response || !response->LastingCreativeModels) return models;
  for (const Json& record : *response->LastingCreativeModels) {
    try {
      models.push_back(LastingCreativeModel::Read(record));
    } catch (const std::exception& error) {
      Write(logger_->Error(), std::string("Unreadable lasting creative skipped: ") + error.what());
      continue;
    }
    // Runs only for a record that was read, so models.back() is the one just added. It must come
    // before the container and the mediator get the model, as both rely on the copied id.
    lastingCreativeModelCompiler_->CompileLastingCreativeModel(*models.back());
  }
  // The items must be in place before the mediator hears of their models: a creative that arrives
  // without a matching item is dropped.
  lastingCreativeContainer_->EnqueueLastingCreatives(models);
  if (creativeModelReceivedMediator_)
    for (const auto& model : models)
      for (const auto& part : {model->IconCreativeModel, model->CreativeModel, model->ShopCreativeModel})
        if (part) creativeModelReceivedMediator_->Notify(static_cast<const ICreativeReceiver*>(this), part);
  return models;
}

LastingCreativeModule::LastingCreativeModule(Services services,
                                             DistributorList<LiveOpsCampaignsResponse>& campaignDistributors)
    : loggerFactory_(services.loggerFactory),
      logger_(services.loggerFactory.GetLogger({kSdkTag, "LastingCreative"})),
      container_(std::make_shared<LastingCreativeContainer>()),
      expiration_(std::make_unique<LastingCreativeContainerExpiration>(
          *container_, services.popupServices.time ? services.popupServices.time : std::make_shared<LiveOpsTime>(),
          services.loggerFactory)),
      fileCache_(std::make_shared<FileDataCache<LiveOpsCampaignsResponse>>(services.loggerFactory,
                                                                           kLastingCreativesResponseCacheFilePath)),
      distributor_(std::make_shared<LastingCreativeDistributor>(
          std::make_shared<LiveOpsLastingCreativeModelCompiler>(), container_,
          std::make_shared<LastingCreativeDataCacheProxy>(fileCache_), services.loggerFactory)) {
  // The file first: it holds every reply, the kept one only those with a list.
  campaignDistributors.push_back(std::make_shared<LastingCreativeCacheDistributor>(fileCache_));
  campaignDistributors.push_back(distributor_);
  // The services are moved from only here, since the initializers above still read the popup
  // services' clock and the logger factory.
  processor_ = std::make_shared<CreativeProcessor>(
      container_, std::move(services.downloader), std::move(services.creativeModelProcessor), loggerFactory_,
      std::make_shared<LastingCreativeLayoutInteractivityFabric>(container_, std::move(services.offerFabric)),
      std::move(services.popupServices), std::move(services.instantiatePrefabFactory));
  // The distributor keeps it.
  std::ignore = CreativeModelReceivedProcessorMediator::For(*distributor_, processor_);
}

// Queues a request and starts the loop that serves them unless it is already running. Two calls in
// a row thus give two loads, the second starting after the first has ended.
engine::Task<LastingCreativeContainer::List> LastingCreativeModule::LoadLastingCreatives() {
  engine::TaskCompletionSource<LastingCreativeContainer::List> request;
  queue_.push_back(request);
  if (!draining_) {
    draining_ = true;
    // The module and the token are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, while captures would go with the temporary lambda.
    [](LastingCreativeModule* self, engine::CancellationToken disposed) -> engine::Task<> {
      while (!self->queue_.empty()) {
        const auto next = self->queue_.front();
        try {
          next.TrySetResult(co_await self->LoadOnceAsync(disposed));
        } catch (const engine::OperationCanceledException&) {
          // Cancellation comes from the module's destructor, so the loop is left at once without
          // touching a member again.
          next.TrySetCanceled();
          throw;
        } catch (const std::exception& error) {
          Write(self->logger_->Error(), std::string("Lasting creatives load failed: ") + error.what());
          // Only this request fails; the loop goes on with the next one.
          next.TrySetException(std::current_exception());
        }
        self->queue_.pop_front();
      }
      self->draining_ = false;
    }(this, disposed_.Token())
                                                                               .Forget();
  }
  // Taken from the local source, because the loop may already have answered and removed the queued
  // copy.
  return request.GetTask();
}

// Starts one distribution, waits for the first of three endings and returns the items that are
// complete by then.
engine::Task<LastingCreativeContainer::List> LastingCreativeModule::LoadOnceAsync(engine::CancellationToken disposed) {
  engine::TaskCompletionSource<> loaded;
  // Subscribed before distributing, as an empty list raises the event inside
  // DistributeCachedResponse(). The handler refers to locals of this coroutine, and the
  // subscription is held beside them.
  const auto onLoaded = container_->LastingCreativesLoaded.Subscribe([&](const LastingCreativeContainer::List& list) {
    Write(logger_->Info(),
          "New lastingCreatives collection loaded, Num LastingCreatives " + std::to_string(list.size()));
    for (const auto& item : list)
      Write(logger_->Info(), "LastingCreative loaded, Creative " + Quoted(item->Creative()) + ", Icon " +
                                 Quoted(item->Icon()) + ", ShopCreative " + Quoted(item->ShopCreative()));
    // The event can come again for a later creative while this load waits; the repeat has no
    // effect.
    loaded.TrySetResult();
  });
  // Only the processings this distribution starts count for this load.
  std::ignore = processor_->TakeStartedProcessing();
  const auto models = distributor_->DistributeCachedResponse();
  std::vector<engine::Task<>> downloads = processor_->TakeStartedProcessing();
  // Whichever comes first: every item loaded, every download over (some
  // failed), or the time limit (a download that never ends).
  // Linked to the module's end too: a module that goes mid-load ends the
  // wait, or the frame would hold itself for ever.
  engine::CancellationTokenSource timeLimit = engine::CancellationTokenSource::CreateLinked(disposed, {});
  auto limit = engine::Delay(kLoadTimeout, engine::DelayType::Unscaled, timeLimit.Token());
  limit.Forget();
  // With no download started this is complete at once, so such a load does not wait for the time
  // limit.
  auto allDone = engine::WhenAll(std::move(downloads));
  allDone.Forget();
  co_await engine::WhenAny(std::vector<engine::Task<>>{loaded.GetTask(), allDone, limit});
  // Ends the delay when something else finished first, instead of leaving it to run for the rest
  // of the 30 seconds.
  timeLimit.Cancel();
  // Must come before the members are used again: once the token is cancelled, the module may be
  // gone.
  disposed.ThrowIfCancellationRequested();
  // Collected from the container rather than from `models`, so an item closed during the wait is
  // left out.
  LastingCreativeContainer::List ready;
  if (container_->LastingCreatives())
    for (const auto& item : *container_->LastingCreatives())
      if (item->IsLoaded()) ready.push_back(item);
  // Three models of which one never got its icon end as "2 of 3". An empty list did raise the
  // event, so it gives no warning.
  if (!loaded.IsCompleted())
    Write(logger_->Warning(), "Lasting creatives load ended with " + std::to_string(ready.size()) + " of " +
                                  std::to_string(models.size()) + " loaded");
  co_return ready;
}

// Registers nothing unless the campaign distributors, the downloader and the files in use are all
// there. The other services may be null; without a clock the module makes its own.
void LastingCreativeModuleInstaller::Install(ServiceLocator& serviceLocator) {
  if (!serviceLocator.Has<ILiveOpsFileDownloader>()) return;
  const auto distributors = serviceLocator.GetService<DistributorList<LiveOpsCampaignsResponse>>();
  const auto downloader = serviceLocator.GetService<ILiveOpsFileDownloader>();
  const auto filesInUse = serviceLocator.GetService<CompositeLiveOpsFilesInUse>();
  if (!distributors || !downloader || !filesInUse) return;
  RegisterLiveOpsPopupComponentTypes();
  PopupServices popupServices;
  popupServices.processDelegate = serviceLocator.GetService<ILiveOpsProcessDelegate>();
  popupServices.time = serviceLocator.GetService<ITime>();
  const auto offerFabric = serviceLocator.GetService<ILayoutInteractivityFabric>();
  const auto creativeModelProcessor = serviceLocator.GetService<ICreativeModelProcessor>();
  const auto instantiatePrefabFactory = serviceLocator.GetService<const ICreativeInstantiatePrefabFactory>();
  const auto module = std::make_shared<LastingCreativeModule>(
      LastingCreativeModule::Services{Logging::LoggerFactory::Default(), downloader, creativeModelProcessor,
                                      offerFabric, popupServices, instantiatePrefabFactory},
      *distributors);
  // From here on, IsFileUsed() of this container counts among the files in use, for the files its
  // current creatives hold.
  filesInUse->Add(module->Container());
  serviceLocator.RegisterService<ILastingCreativeModule>(module);
}

}  // namespace Calmorren::LiveOps
