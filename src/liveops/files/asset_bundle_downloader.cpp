#include "liveops/files/asset_bundle_downloader.h"

#include <fmt/format.h>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/async/awaitables.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

AssetBundleDownloader::AssetBundleDownloader(Logging::ILoggerFactory& loggerFactory, engine::AssetBundleCache cache)
    : logger_(GetAssetBundlesLogger(loggerFactory)), cache_(std::move(cache)) {}

AssetBundleDownloader::~AssetBundleDownloader() { disposed_.Cancel(); }

engine::Task<std::shared_ptr<const engine::AssetBundle>> AssetBundleDownloader::LoadAssetBundleAsyncInternal(
    std::string url, std::optional<engine::AssetBundleWebRequest::CacheKey> key) {
  const engine::CancellationToken disposed = disposed_.Token();
  for (std::int64_t failures = 1;; ++failures) {
    engine::Task<engine::AssetBundleDownload> attempt =
        key ? engine::AssetBundleWebRequest::Get(url, *key, cache_, kTimeoutSeconds, disposed)
            : engine::AssetBundleWebRequest::Get(url, kTimeoutSeconds, disposed);
    const engine::AssetBundleDownload download = co_await attempt;
    disposed.ThrowIfCancellationRequested();
    if (download.result == engine::WebRequestResult::Success) co_return download.bundle;
    if (download.result == engine::WebRequestResult::DataProcessingError) {
      Write(logger_->Warning(), fmt::format("Asset bundle {} refused: {}", url, download.error));
    } else {
      Write(logger_->Info(), fmt::format("WebRequest failed with error code: {}", download.responseCode));
    }
    co_await engine::Delay(kRetrySchedule.DelayAfter(failures), disposed);
  }
}

engine::Task<std::optional<AssetBundleInformation>> LiveOpsAssetBundleDownloader::LoadAssetBundleInformationAsync(
    std::string manifestUrl) {
  const auto bundle = co_await downloader_->LoadAssetBundleAsyncInternal(std::move(manifestUrl), std::nullopt);
  // The manifest's bundle is dropped here with everything read from it.
  const engine::AssetBundleManifest manifest = engine::AssetBundleManifest::Read(*bundle);
  const std::vector<std::string> names = manifest.GetAllAssetBundles();
  if (names.empty()) co_return std::nullopt;
  co_return AssetBundleInformation{names.front(), *manifest.GetAssetBundleHash(names.front())};
}

engine::Task<std::shared_ptr<const engine::AssetBundle>> LiveOpsAssetBundleDownloader::DownloadAssetBundleAsync(
    std::string url, engine::Hash128 hash, std::string name) {
  return downloader_->LoadAssetBundleAsyncInternal(std::move(url),
                                                   engine::AssetBundleWebRequest::CacheKey{std::move(name), hash});
}

}  // namespace Calmorren::LiveOps
