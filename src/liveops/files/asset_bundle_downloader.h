#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_cache.h"
#include "engine/assets/asset_bundle_web_request.h"
#include "engine/assets/hash128.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "liveops/core/retry_schedule.h"

namespace Calmorren::LiveOps {

struct AssetBundleInformation {
  std::string name;
  engine::Hash128 hash;
};

class IAssetBundleDownloader {
 public:
  virtual ~IAssetBundleDownloader() = default;
  // The manifest's first bundle; nullopt when it lists none. Faults when
  // the manifest bundle holds no readable manifest.
  virtual engine::Task<std::optional<AssetBundleInformation>> LoadAssetBundleInformationAsync(
      std::string manifestUrl) = 0;
  virtual engine::Task<std::shared_ptr<const engine::AssetBundle>> DownloadAssetBundleAsync(std::string url,
                                                                                            engine::Hash128 hash,
                                                                                            std::string name) = 0;
};

// One bundle request, repeated until it yields a whole bundle: a connection
// error, an error status, and bytes that are no bundle or do not match the
// hash each count as a failed attempt, logged, followed by a pause.
class AssetBundleDownloader {
 public:
  static constexpr double kTimeoutSeconds = 10;
  static constexpr RetrySchedule kRetrySchedule{RetrySchedule::Growth::Linear, Milliseconds(500), Milliseconds(500)};

  AssetBundleDownloader(Logging::ILoggerFactory& loggerFactory, engine::AssetBundleCache cache);
  ~AssetBundleDownloader();
  AssetBundleDownloader(const AssetBundleDownloader&) = delete;
  AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

  // Through the bundle cache under (name, hash) when `key` is given.
  engine::Task<std::shared_ptr<const engine::AssetBundle>> LoadAssetBundleAsyncInternal(
      std::string url, std::optional<engine::AssetBundleWebRequest::CacheKey> key);

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::AssetBundleCache cache_;
  engine::CancellationTokenSource disposed_;
};

// Reads manifests without caching, fetches bundles through the cache.
class LiveOpsAssetBundleDownloader final : public IAssetBundleDownloader {
 public:
  explicit LiveOpsAssetBundleDownloader(std::shared_ptr<AssetBundleDownloader> downloader)
      : downloader_(std::move(downloader)) {}

  engine::Task<std::optional<AssetBundleInformation>> LoadAssetBundleInformationAsync(std::string manifestUrl) override;
  engine::Task<std::shared_ptr<const engine::AssetBundle>> DownloadAssetBundleAsync(std::string url,
                                                                                    engine::Hash128 hash,
                                                                                    std::string name) override;

 private:
  std::shared_ptr<AssetBundleDownloader> downloader_;
};

}  // namespace Calmorren::LiveOps
