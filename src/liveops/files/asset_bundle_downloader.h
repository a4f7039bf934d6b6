#pragma once

#include <cstdint>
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

// How a bundle request ended: with the bundle; refused, when what the
// server sent (or the URL itself) can never make a bundle, so asking again
// is no use; or given up after AssetBundleDownloader::kMaxAttempts network
// failures.
struct FetchedBundle {
  std::shared_ptr<const engine::AssetBundle> bundle;  // set when delivered
  bool refused = false;
};

class IAssetBundleDownloader {
 public:
  virtual ~IAssetBundleDownloader() = default;
  // The manifest's first bundle; nullopt when it lists none, or the
  // manifest was refused or not delivered. Faults when the manifest bundle
  // holds no readable manifest.
  virtual engine::Task<std::optional<AssetBundleInformation>> LoadAssetBundleInformationAsync(
      std::string manifestUrl) = 0;
  virtual engine::Task<FetchedBundle> DownloadAssetBundleAsync(std::string url, engine::Hash128 hash,
                                                               std::string name) = 0;
  // Drops what is remembered of the manifest, so the next information
  // request reads it again; false when nothing was remembered.
  virtual bool ForgetAssetBundleInformation(const std::string& manifestUrl) = 0;
};

// One bundle request, repeated on network failures (no reply, an error
// status, a time-out) after a growing pause, at most kMaxAttempts times,
// each retry logged with its URL. Bytes that are no bundle, are over the
// size cap or do not match the hash, and a URL that is no http(s) address,
// end the request at once with one warning naming the file.
class AssetBundleDownloader {
 public:
  static constexpr double kTimeoutSeconds = 10;
  static constexpr RetrySchedule kRetrySchedule{RetrySchedule::Growth::Doubling, Milliseconds(500),
                                                Milliseconds(30'000)};
  static constexpr std::int64_t kMaxAttempts = 8;

  AssetBundleDownloader(Logging::ILoggerFactory& loggerFactory, engine::AssetBundleCache cache);
  ~AssetBundleDownloader();
  AssetBundleDownloader(const AssetBundleDownloader&) = delete;
  AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

  // Through the bundle cache under (name, hash) when `key` is given.
  engine::Task<FetchedBundle> LoadAssetBundleAsyncInternal(std::string url,
                                                           std::optional<engine::AssetBundleWebRequest::CacheKey> key);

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
  engine::Task<FetchedBundle> DownloadAssetBundleAsync(std::string url, engine::Hash128 hash,
                                                       std::string name) override;
  bool ForgetAssetBundleInformation(const std::string&) override { return false; }

 private:
  std::shared_ptr<AssetBundleDownloader> downloader_;
};

}  // namespace Calmorren::LiveOps
