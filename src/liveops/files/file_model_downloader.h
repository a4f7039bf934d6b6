#pragma once

#include <memory>

#include "foundation/logger_factory.h"
#include "liveops/files/asset_bundle_downloader.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// Reads the model's manifest, then fetches its bundle under the name and
// hash the manifest gives; none when either is refused or not delivered.
class FileModelAssetBundleDownloader final : public ILiveOpsFileDownloader {
 public:
  FileModelAssetBundleDownloader(Logging::ILoggerFactory& loggerFactory,
                                 std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader)
      : loggerFactory_(loggerFactory), assetBundleDownloader_(std::move(assetBundleDownloader)) {}

  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;

 private:
  engine::Task<FetchedBundle> FetchAsync(const DownloadAssetBundleModel& where);

  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader_;
};

}  // namespace Calmorren::LiveOps
