/*
 * Hands out one shared file per bundle URL: a hit returns the stored file, a miss asks the inner
 * downloader and wraps the result in a CachedLiveOpsFile. The entry stays until RemoveCache is
 * called with that file.
 */
#include "liveops/files/runtime_cache_downloader.h"

#include <algorithm>

#include "liveops/core/live_ops_loggers.h"
#include "liveops/files/cached_live_ops_file.h"

namespace Calmorren::LiveOps {

RuntimeCacheDownloader::RuntimeCacheDownloader(std::shared_ptr<ILiveOpsFileDownloader> inner,
                                               Logging::ILoggerFactory& loggerFactory,
                                               std::shared_ptr<const ILiveOpsFilesInUse> filesInUse)
    : inner_(std::move(inner)), logger_(GetFilesLogger(loggerFactory)), filesInUse_(std::move(filesInUse)) {}

engine::Task<std::shared_ptr<ILiveOpsFile>> RuntimeCacheDownloader::DownloadFileAsync(DownloadFileModel model) {
  // Copied first, because the model is moved into the inner call and the URL is still needed as
  // the key.
  const std::string url = model.DownloadAssetBundleModel.AssetBundleUrl;
  if (const auto found = cache_.find(url); found != cache_.end()) {
    Write(logger_->Info(), "Load cache (" + url + ")");
    co_return found->second;
  }
  Write(logger_->Info(), "Not found cache (" + url + ")");
  auto file = co_await inner_->DownloadFileAsync(std::move(model));
  // A failure leaves no entry, so the next call for this URL downloads again.
  if (!file) co_return nullptr;
  Write(logger_->Info(), "Create cache (" + url + ")");
  // The map owns the file, so a strong pointer back to this cache would form a cycle and keep both
  // alive. weak_from_this needs this object to be held by a shared_ptr.
  auto cached = std::make_shared<CachedLiveOpsFile>(std::move(file), filesInUse_,
                                                    std::weak_ptr<ILiveOpsFileCache>(weak_from_this()));
  cache_.insert_or_assign(url, cached);
  co_return cached;
}

void RuntimeCacheDownloader::RemoveCache(const ILiveOpsFile& file) {
  // Matches by object, not URL, so a file already replaced under its URL cannot remove its
  // successor.
  const auto found =
      std::find_if(cache_.begin(), cache_.end(), [&](const auto& entry) { return entry.second.get() == &file; });
  if (found == cache_.end()) return;
  Write(logger_->Info(), "Remove cache (" + found->first + ")");
  // This may release the last reference to the file, so `file` must not be used afterwards.
  cache_.erase(found);
}

}  // namespace Calmorren::LiveOps
