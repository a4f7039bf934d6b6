/*
 * Builds the creative download chain from the inside out, with the manifest cache around the
 * bundle downloader, the composite downloader over that and the queue outermost, then registers it
 * with the service locator.
 */
#include "liveops/files/queued_downloader_installer.h"

#include "engine/runtime/application.h"
#include "liveops/files/composite_downloader.h"
#include "liveops/files/composite_files_in_use.h"
#include "liveops/files/manifest_caching_downloader.h"
#include "liveops/files/queued_downloader.h"

namespace Calmorren::LiveOps {

void LiveOpsQueuedDownloaderInstaller::Install(ServiceLocator& serviceLocator) {
  auto& loggerFactory = Logging::LoggerFactory::Default();
  // One instance is both registered and given to the chain, so the chain sees the users that join
  // it through the locator.
  const auto filesInUse = std::make_shared<CompositeLiveOpsFilesInUse>();
  serviceLocator.RegisterService(filesInUse);
  // A downloader given at construction skips the whole block, pruning included. A chain built here
  // is kept, so a second Install registers the same one.
  if (!downloader_) {
    const engine::AssetBundleCache bundleCache(engine::Application::PersistentDataPath() / kBundleCacheFolder);
    const auto bundles = std::make_shared<AssetBundleDownloader>(loggerFactory, bundleCache);
    // Its constructor reads the manifests file, so CachedBundles is already filled when the
    // pruning below asks for it.
    const auto manifests = std::make_shared<ManifestCachingAssetBundleDownloaderProxy>(
        std::make_shared<LiveOpsAssetBundleDownloader>(bundles), loggerFactory,
        std::make_shared<FileDataCache<CachedManifests>>(loggerFactory, kCachedManifestsFilePath));
    // Before any creative loads: only bundles no remembered manifest names go.
    bundleCache.RemoveAllExcept(manifests->CachedBundles());
    downloader_ = std::make_shared<LiveOpsQueuedDownloader>(
        std::make_shared<LiveOpsCompositeDownloader>(loggerFactory, filesInUse, manifests), loggerFactory);
  }
  serviceLocator.RegisterService<ILiveOpsFileDownloader>(downloader_);
}

}  // namespace Calmorren::LiveOps
