/*
 * Loads the piggy bank's creatives through a container that is complete once it holds two entries.
 * LoadPiggyBank opens the container and invokes the request handler; an answer goes to the
 * distributor, which reads both models, compiles them and hands each to the processor, while a
 * failure reaches the container through the enqueuer. A part that yields no creative becomes a
 * null entry, so the count is still met, and the load filters the nulls out. The installer wires
 * this up from the service locator.
 */
#include "liveops/piggy/piggy_bank_creative_module.h"

#include <algorithm>
#include <exception>

#include "liveops/api/live_ops_log_tag.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/files/composite_files_in_use.h"

namespace Calmorren::LiveOps {
namespace {

// The piggy container as the request handler fills it on a failure.
class EmptyCreativeEnqueuer final : public IPiggyBankCreativeContainer {
 public:
  explicit EmptyCreativeEnqueuer(std::weak_ptr<PiggyBankCreativeContainer> container)
      : container_(std::move(container)) {}
  void EnqueueEmptyCreative() override {
    // The reference is weak, so a failure reported after the container is gone does nothing.
    if (const auto container = container_.lock()) container->EnqueueCreative(nullptr);
  }

 private:
  std::weak_ptr<PiggyBankCreativeContainer> container_;
};

// Absent and unreadable JSON both give null, so one bad model does not stop the other part; only
// the unreadable one is logged.
std::shared_ptr<CreativeModel> ReadPart(const std::optional<Json>& json, Logging::ILogger<>& logger) {
  if (!json) return nullptr;
  try {
    return CreativeModel::Read(*json);
  } catch (const std::exception& error) {
    Write(logger.Error(), std::string("Unreadable piggy bank creative skipped: ") + error.what());
    return nullptr;
  }
}

}  // namespace

PiggyBankCreativeModelsDistributor::PiggyBankCreativeModelsDistributor(
    std::shared_ptr<PiggyBankCreativeContainer> container, Logging::ILoggerFactory& loggerFactory)
    : container_(std::move(container)), logger_(loggerFactory.GetLogger({kSdkTag, "PiggyBank"})) {}

void PiggyBankCreativeModelsDistributor::Distribute(const PiggyBankModel& model) {
  PiggyBankCreativeModels models{model, ReadPart(model.PiggyIconCreativeModel, *logger_),
                                 ReadPart(model.PiggyCreativeModel, *logger_)};
  // Runs before either delivery starts, because it changes the models in place and the processor
  // has to see the finished id, configuration reference and layout.
  piggyBankModelCompiler_.CompilePiggyBankModel(models);
  for (const auto& part : {models.PiggyIconCreativeModel, models.PiggyCreativeModel})
    DeliverAsync(part, disposed_.Token()).Forget();
}

// Distribute forgets the task, so the model is taken by value: the coroutine's own shared_ptr
// keeps it alive after the list in the calling loop is gone.
engine::Task<> PiggyBankCreativeModelsDistributor::DeliverAsync(std::shared_ptr<CreativeModel> model,
                                                                engine::CancellationToken disposed) {
  if (model && processor_) {
    co_await processor_->DownloadCreativeModelAsync(model);
    // The distributor may have been destroyed during the download, so the coroutine's own token is
    // checked before container_ is touched again.
    disposed.ThrowIfCancellationRequested();
    const auto& built = container_->Creatives();
    // Compares addresses, not contents: a creative built from this very model means the part
    // already has its entry, and a null on top would count it twice.
    if (std::any_of(built.begin(), built.end(),
                    [&](const auto& creative) { return creative && &creative->Model() == model.get(); }))
      co_return;
  }
  // Stands in for the creative that will not come, so the load ends.
  container_->EnqueueCreative(nullptr);
}

PiggyBankCreativeModule::PiggyBankCreativeModule(Services services)
    : creativeContainer_(std::make_shared<PiggyBankCreativeContainer>()),
      distributor_(std::make_shared<PiggyBankCreativeModelsDistributor>(creativeContainer_, services.loggerFactory)) {
  processor_ = std::make_shared<CreativeProcessor>(
      creativeContainer_, std::move(services.downloader), std::move(services.creativeModelProcessor),
      services.loggerFactory,
      std::make_shared<PiggyBankLayoutInteractivityFabric>(services.triggersFacade, services.loggerFactory),
      std::move(services.popupServices), std::move(services.instantiatePrefabFactory));
  distributor_->SetProcessor(processor_);
  // Built after SetProcessor, so an answer cannot meet a distributor without a processor, which
  // would turn both parts into null entries.
  piggyBankRequestHandler_ = std::make_shared<PiggyBankRequestHandler>(
      true, RequestOrder::Waiting,
      PiggyBankRequestServices{std::move(services.httpConnection), distributor_,
                               std::make_shared<EmptyCreativeEnqueuer>(creativeContainer_),
                               std::move(services.requestCreator)});
  if (services.initRequestHandler)
    piggyBankRequestHandler_->AddBlockingRequestToken(services.initRequestHandler->Token());
}

PiggyBankCreativeModule::~PiggyBankCreativeModule() {
  // Each open container takes empties until it holds its two entries.
  const std::size_t empties = creativeContainer_->OpenContainers() * PiggyBankCreativeContainer::kPiggyCreativesAmount;
  // The count is an upper bound taken once before the loop: two open containers give four empties,
  // even if one of them already holds an entry.
  for (std::size_t i = 0; i < empties; ++i) creativeContainer_->EnqueueCreative(nullptr);
}

engine::Task<std::vector<std::shared_ptr<Creative>>> PiggyBankCreativeModule::LoadPiggyBank() {
  // Opened before the request, so its answer lands in this load's container.
  auto opened = creativeContainer_->GetPiggyCreativeContainer();
  piggyBankRequestHandler_->Invoke();
  // From here on only locals are used, so a load that the module's destructor ended can finish
  // without touching the module.
  const auto container = co_await opened;
  std::vector<std::shared_ptr<Creative>> creatives;
  // Nulls only held the place of a part that did not come: an icon and a null give one creative,
  // two nulls an empty vector.
  for (const auto& creative : container->Creatives())
    if (creative) creatives.push_back(creative);
  co_return creatives;
}

void PiggyBankCreativeModuleInstaller::Install(ServiceLocator& serviceLocator) {
  if (!serviceLocator.Has<ILiveOpsFileDownloader>()) return;
  const auto filesInUse = serviceLocator.GetService<CompositeLiveOpsFilesInUse>();
  const auto initRequestHandler = serviceLocator.GetService<IRequestHandler>();
  // Both are needed further down: the container is added to filesInUse, and the init handler's
  // token holds back the piggy bank request. Returning here leaves the module unregistered.
  if (!filesInUse || !initRequestHandler) return;
  RegisterLiveOpsPopupComponentTypes();
  PopupServices popupServices;
  popupServices.processDelegate = serviceLocator.GetService<ILiveOpsProcessDelegate>();
  popupServices.time = serviceLocator.GetService<ITime>();
  const auto downloader = serviceLocator.GetService<ILiveOpsFileDownloader>();
  const auto creativeModelProcessor = serviceLocator.GetService<ICreativeModelProcessor>();
  const auto instantiatePrefabFactory = serviceLocator.GetService<const ICreativeInstantiatePrefabFactory>();
  const auto module = std::make_shared<PiggyBankCreativeModule>(PiggyBankCreativeModule::Services{
      Logging::LoggerFactory::Default(), downloader, creativeModelProcessor,
      serviceLocator.GetService<ITriggersFacade>(), serviceLocator.GetService<Http::IHttpConnection>(),
      serviceLocator.GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>(), initRequestHandler,
      std::move(popupServices), instantiatePrefabFactory});
  filesInUse->Add(module->PiggyContainer());
  serviceLocator.RegisterService<IPiggyBankCreativeModule>(module);
}

}  // namespace Calmorren::LiveOps
