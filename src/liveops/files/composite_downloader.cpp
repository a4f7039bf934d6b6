/*
 * Tries a list of downloaders in order until one yields a file, and sets up the list used for
 * creatives: a runtime cache wrapped around the asset bundle downloader.
 */
#include "liveops/files/composite_downloader.h"

#include "liveops/files/file_model_downloader.h"
#include "liveops/files/runtime_cache_downloader.h"

namespace Calmorren::LiveOps {

engine::Task<std::shared_ptr<ILiveOpsFile>> CompositeDownloader::DownloadFileAsync(DownloadFileModel model) {
  // Held by the frame: the list outlives a disposal mid-download.
  const auto downloaders = downloaders_;
  // Strictly one after another: the next is asked when the previous gave null, while an exception
  // ends the search and reaches the caller.
  for (const auto& downloader : downloaders)
    if (auto file = co_await downloader->DownloadFileAsync(model)) co_return file;
  co_return nullptr;
}

LiveOpsCompositeDownloader::LiveOpsCompositeDownloader(Logging::ILoggerFactory& loggerFactory,
                                                       std::shared_ptr<const ILiveOpsFilesInUse> liveOpsFilesInUse,
                                                       std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader)
    : CompositeDownloader({std::make_shared<RuntimeCacheDownloader>(
          std::make_shared<FileModelAssetBundleDownloader>(loggerFactory, std::move(assetBundleDownloader)),
          loggerFactory, std::move(liveOpsFilesInUse))}) {}

}  // namespace Calmorren::LiveOps
