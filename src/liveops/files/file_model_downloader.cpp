/*
 * Turns a download model into a popup file in two steps: the manifest gives name and hash, then
 * the bundle is fetched under them. A refused bundle leads to one more round if a remembered
 * manifest could be forgotten.
 */
#include "liveops/files/file_model_downloader.h"

#include "liveops/files/asset_bundle_live_ops_file.h"

namespace Calmorren::LiveOps {

engine::Task<std::shared_ptr<ILiveOpsFile>> FileModelAssetBundleDownloader::DownloadFileAsync(DownloadFileModel model) {
  // Refers into the coroutine's own parameter, so it stays valid across the awaits.
  const DownloadAssetBundleModel& where = model.DownloadAssetBundleModel;
  FetchedBundle fetched = co_await FetchAsync(where);
  // A remembered manifest may name a bundle the server has since rebuilt
  // under the same address: read the manifest again, once.
  if (fetched.refused && assetBundleDownloader_->ForgetAssetBundleInformation(where.AssetBundleManifestUrl))
    fetched = co_await FetchAsync(where);
  if (!fetched.bundle) co_return nullptr;
  co_return std::make_shared<AssetBundleLiveOpsFile>(std::move(fetched.bundle), loggerFactory_);
}

engine::Task<FetchedBundle> FileModelAssetBundleDownloader::FetchAsync(const DownloadAssetBundleModel& where) {
  const auto information =
      co_await assetBundleDownloader_->LoadAssetBundleInformationAsync(where.AssetBundleManifestUrl);
  // The default result has refused false, so a missing manifest does not trigger the second round.
  if (!information || information->name.empty()) co_return FetchedBundle{};
  co_return co_await assetBundleDownloader_->DownloadAssetBundleAsync(where.AssetBundleUrl, information->hash,
                                                                      information->name);
}

}  // namespace Calmorren::LiveOps
