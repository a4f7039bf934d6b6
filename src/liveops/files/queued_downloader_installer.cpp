#include "liveops/files/queued_downloader_installer.h"

#include "engine/runtime/application.h"
#include "liveops/files/composite_files_in_use.h"
#include "liveops/files/file_model_downloader.h"
#include "liveops/files/manifest_caching_downloader.h"
#include "liveops/files/queued_downloader.h"
#include "liveops/files/runtime_cache_downloader.h"

namespace Calmorren::LiveOps {

void LiveOpsQueuedDownloaderInstaller::Install(ServiceLocator& serviceLocator) {
  auto& loggerFactory = Logging::LoggerFactory::Default();
  const auto filesInUse = std::make_shared<CompositeLiveOpsFilesInUse>();
  serviceLocator.RegisterService(filesInUse);
  if (!downloader_) {
    const auto bundles = std::make_shared<AssetBundleDownloader>(
        loggerFactory, engine::AssetBundleCache(engine::Application::PersistentDataPath() / kBundleCacheFolder));
    const auto manifests = std::make_shared<ManifestCachingAssetBundleDownloaderProxy>(
        std::make_shared<LiveOpsAssetBundleDownloader>(bundles), loggerFactory,
        std::make_shared<FileDataCache<CachedManifests>>(loggerFactory, kCachedManifestsFilePath));
    const auto runtimeCache = std::make_shared<RuntimeCacheDownloader>(
        std::make_shared<FileModelAssetBundleDownloader>(loggerFactory, manifests), loggerFactory, filesInUse);
    downloader_ = std::make_shared<LiveOpsQueuedDownloader>(runtimeCache, loggerFactory);
  }
  serviceLocator.RegisterService<ILiveOpsFileDownloader>(downloader_);
}

}  // namespace Calmorren::LiveOps
