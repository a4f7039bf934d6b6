#include "liveops/files/file_model_downloader.h"

#include "liveops/files/asset_bundle_live_ops_file.h"

namespace Calmorren::LiveOps {

engine::Task<std::shared_ptr<ILiveOpsFile>> FileModelAssetBundleDownloader::DownloadFileAsync(DownloadFileModel model) {
  const DownloadAssetBundleModel& where = model.DownloadAssetBundleModel;
  const auto information =
      co_await assetBundleDownloader_->LoadAssetBundleInformationAsync(where.AssetBundleManifestUrl);
  if (!information || information->name.empty()) co_return nullptr;
  auto bundle = co_await assetBundleDownloader_->DownloadAssetBundleAsync(where.AssetBundleUrl, information->hash,
                                                                          information->name);
  co_return std::make_shared<AssetBundleLiveOpsFile>(std::move(bundle), loggerFactory_);
}

}  // namespace Calmorren::LiveOps
