/*
 * Fetches asset bundles over HTTP with retries, and reads a manifest bundle to learn the name and
 * hash of the bundle to fetch. AssetBundleDownloader runs the request loop and reports the outcome
 * as a FetchedBundle; LiveOpsAssetBundleDownloader calls it without a cache key for manifests and
 * with one for bundles. Destroying AssetBundleDownloader cancels the token its loops watch.
 */
#include "liveops/files/asset_bundle_downloader.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/async/awaitables.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {
namespace {

// "http://" or "https://" followed by a host.
bool IsUsableUrl(std::string_view url) {
  for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (!url.starts_with(scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && rest.front() != '/' && rest.find_first_of(" \t\r\n") == std::string_view::npos;
  }
  return false;
}

}  // namespace

AssetBundleDownloader::AssetBundleDownloader(Logging::ILoggerFactory& loggerFactory, engine::AssetBundleCache cache)
    : logger_(GetAssetBundlesLogger(loggerFactory)), cache_(std::move(cache)) {}

AssetBundleDownloader::~AssetBundleDownloader() { disposed_.Cancel(); }

engine::Task<FetchedBundle> AssetBundleDownloader::LoadAssetBundleAsyncInternal(
    std::string url, std::optional<engine::AssetBundleWebRequest::CacheKey> key) {
  if (!IsUsableUrl(url)) {
    Write(logger_->Warning(), fmt::format("Asset bundle \"{}\" refused: no http(s) address", url));
    co_return FetchedBundle{nullptr, true};
  }
  // A local copy of the token, so it can still be asked once this object is gone.
  const engine::CancellationToken disposed = disposed_.Token();
  for (std::int64_t failures = 1;; ++failures) {
    engine::Task<engine::AssetBundleDownload> attempt =
        key ? engine::AssetBundleWebRequest::Get(url, *key, cache_, kTimeoutSeconds, disposed)
            : engine::AssetBundleWebRequest::Get(url, kTimeoutSeconds, disposed);
    const engine::AssetBundleDownload download = co_await attempt;
    // Has to come before logger_ or cache_ is used again, since the object may have been destroyed
    // during the await.
    disposed.ThrowIfCancellationRequested();
    if (download.result == engine::WebRequestResult::Success) co_return FetchedBundle{download.bundle, false};
    // Data that cannot be processed is not retried; refused tells the caller that a fresh manifest
    // may help.
    if (download.result == engine::WebRequestResult::DataProcessingError) {
      Write(logger_->Warning(), fmt::format("Asset bundle {} refused: {}", url, download.error));
      co_return FetchedBundle{nullptr, true};
    }
    // The count includes the attempt just made: with kMaxAttempts at 8, failures 1 to 7 pause and
    // retry, and the eighth returns with refused still false.
    if (failures >= kMaxAttempts) {
      Write(logger_->Warning(),
            fmt::format("Asset bundle {} not delivered after {} attempts: {}", url, failures, download.error));
      co_return FetchedBundle{nullptr, false};
    }
    const Milliseconds pause = kRetrySchedule.DelayAfter(failures);
    Write(logger_->Info(), fmt::format("WebRequest failed with error code: {}, retrying {} in {} ms",
                                       download.responseCode, url, pause.count()));
    co_await engine::Delay(pause, disposed);
  }
}

engine::Task<std::optional<AssetBundleInformation>> LiveOpsAssetBundleDownloader::LoadAssetBundleInformationAsync(
    std::string manifestUrl) {
  // Without a key the manifest request does not go through the bundle cache.
  const FetchedBundle fetched =
      co_await downloader_->LoadAssetBundleAsyncInternal(std::move(manifestUrl), std::nullopt);
  if (!fetched.bundle) co_return std::nullopt;
  // The manifest's bundle is dropped here with everything read from it.
  const engine::AssetBundleManifest manifest = engine::AssetBundleManifest::Read(*fetched.bundle);
  const std::vector<std::string> names = manifest.GetAllAssetBundles();
  // Guards the front() calls below, which need at least one name.
  if (names.empty()) co_return std::nullopt;
  co_return AssetBundleInformation{names.front(), *manifest.GetAssetBundleHash(names.front())};
}

engine::Task<FetchedBundle> LiveOpsAssetBundleDownloader::DownloadAssetBundleAsync(std::string url,
                                                                                   engine::Hash128 hash,
                                                                                   std::string name) {
  // Name and hash together form the key, so a new hash under an old name is a different key.
  return downloader_->LoadAssetBundleAsyncInternal(std::move(url),
                                                   engine::AssetBundleWebRequest::CacheKey{std::move(name), hash});
}

}  // namespace Calmorren::LiveOps
