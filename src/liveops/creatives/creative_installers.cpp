/*
 * Fills the service locator with what creatives need: a popup factory, a picture processor, and
 * the creative module with the tracker of undisplayed creatives. Each installer looks up what it
 * depends on when it runs, so their order matters, and CreativeDeliveryInstallers sets it.
 */
#include "liveops/creatives/creative_installers.h"

#include "engine/runtime/application.h"
#include "liveops/core/request_handler.h"
#include "liveops/creatives/creative_instantiate_prefab_factory.h"
#include "liveops/creatives/creative_module.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/creatives/picture_cache.h"
#include "liveops/creatives/picture_creative_model_processor.h"
#include "liveops/creatives/picture_loader.h"
#include "liveops/creatives/undisplayed_creatives_tracker.h"
#include "liveops/files/composite_files_in_use.h"
#include "liveops/files/queued_downloader_installer.h"

namespace Calmorren::LiveOps {

void CreativeInstantiatePrefabFactoryInstaller::Install(ServiceLocator& serviceLocator) {
  // A factory registered earlier stays, and the module installer's later lookup gets that one.
  if (serviceLocator.Has<const ICreativeInstantiatePrefabFactory>()) return;
  serviceLocator.RegisterService<const ICreativeInstantiatePrefabFactory>(
      std::make_shared<CreativeInstantiatePrefabFactory>());
}

void PictureCreativeModelProcessorInstaller::Install(ServiceLocator& serviceLocator) {
  auto& loggerFactory = Logging::LoggerFactory::Default();
  // Joined as text because the constant starts with a slash: the path operator / would take it as
  // a rooted path and drop the data folder.
  const std::filesystem::path folder = engine::Application::PersistentDataPath().string() + kPicturesCacheDirectory;
  serviceLocator.RegisterService<ICreativeModelProcessor>(std::make_shared<PictureCreativeModelProcessor>(
      loggerFactory, std::make_shared<LiveOpsPictureLoader>(loggerFactory),
      std::make_shared<LiveOpsPictureCache>(folder, loggerFactory)));
}

void CreativeModuleInstaller::Install(ServiceLocator& serviceLocator) {
  // Done ahead of the early return below, so the popup component types are registered even when no
  // module is built.
  RegisterLiveOpsPopupComponentTypes();
  const auto distributors = serviceLocator.GetService<DistributorList<LiveOpsCampaignsResponse>>();
  const auto downloader = serviceLocator.GetService<ILiveOpsFileDownloader>();
  const auto filesInUse = serviceLocator.GetService<CompositeLiveOpsFilesInUse>();
  // If one of these three is null, the install ends before the fabric, the module or the tracker
  // is registered.
  if (!distributors || !downloader || !filesInUse) return;
  auto& loggerFactory = Logging::LoggerFactory::Default();
  const auto fabric = std::make_shared<LiveOpsLayoutInteractivityFabric>(
      serviceLocator.GetService<ITriggersFacade>(), loggerFactory, serviceLocator.GetService<IAppLinkInvoker>(),
      serviceLocator.GetService<ISequentialOffersCurrentPositionsTrackerV2>());
  serviceLocator.RegisterService<ILayoutInteractivityFabric>(fabric);
  // Sets only the delegate and the time; a Creative puts in its own logger factory when that field
  // is null.
  PopupServices services;
  services.processDelegate = serviceLocator.GetService<ILiveOpsProcessDelegate>();
  services.time = serviceLocator.GetService<ITime>();
  // One cache object goes to both the module and the tracker, so they work on the same stored
  // list.
  const auto undisplayed =
      std::make_shared<FileDataCache<CreativesCache>>(loggerFactory, UndisplayedCreativesTracker::kCacheFilePath);
  const auto creativeModelProcessor = serviceLocator.GetService<ICreativeModelProcessor>();
  const auto module = std::make_shared<CreativeModule>(
      loggerFactory, downloader, creativeModelProcessor, *distributors, fabric, std::move(services), undisplayed,
      serviceLocator.GetService<const ICreativeInstantiatePrefabFactory>());
  // Joined before the module is registered, so whoever resolves the module finds its container
  // already counted among the files in use.
  filesInUse->Add(module->Container());
  serviceLocator.RegisterService<ICreativeModule>(module);
  serviceLocator.RegisterService(std::make_shared<UndisplayedCreativesTracker>(
      serviceLocator.GetService<ITriggersFacade>(), undisplayed, serviceLocator.GetService<IRequestHandler>()->Token(),
      loggerFactory));
}

std::vector<std::shared_ptr<IInstaller>> CreativeDeliveryInstallers() {
  // The module installer comes last, since it looks up the popup factory, the downloader and the
  // picture processor.
  return {std::make_shared<CreativeInstantiatePrefabFactoryInstaller>(),
          std::make_shared<LiveOpsQueuedDownloaderInstaller>(),
          std::make_shared<PictureCreativeModelProcessorInstaller>(), std::make_shared<CreativeModuleInstaller>()};
}

}  // namespace Calmorren::LiveOps
