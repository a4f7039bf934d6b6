#pragma once

#include <memory>
#include <vector>

#include "foundation/logger_factory.h"
#include "liveops/files/asset_bundle_downloader.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// Asks its downloaders in turn; the first file wins, none when every one
// (or no one) yields none.
class CompositeDownloader : public ILiveOpsFileDownloader {
 public:
  explicit CompositeDownloader(std::vector<std::shared_ptr<ILiveOpsFileDownloader>> downloaders)
      : downloaders_(std::move(downloaders)) {}

  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;

 private:
  std::vector<std::shared_ptr<ILiveOpsFileDownloader>> downloaders_;
};

// The creatives' one source: asset bundles through the run's shared cache.
class LiveOpsCompositeDownloader final : public CompositeDownloader {
 public:
  LiveOpsCompositeDownloader(Logging::ILoggerFactory& loggerFactory,
                             std::shared_ptr<const ILiveOpsFilesInUse> liveOpsFilesInUse,
                             std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader);
};

}  // namespace Calmorren::LiveOps
