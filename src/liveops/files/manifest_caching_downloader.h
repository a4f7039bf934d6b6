#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/files/asset_bundle_downloader.h"

namespace Calmorren::LiveOps {

struct ManifestCache {
  std::string AssetBundleName;
  std::string AssetBundleHash;
  GLIMO_JSON_RECORD(ManifestCache, GLIMO_JSON_NAMED(AssetBundleName, "asset_bundle_name"),
                    GLIMO_JSON_NAMED(AssetBundleHash, "asset_bundle_hash"))
};
struct CachedManifests {
  std::map<std::string, ManifestCache> CachedManifestsDictionary;
  GLIMO_JSON_RECORD(CachedManifests, GLIMO_JSON_NAMED(CachedManifestsDictionary, "cached_manifests"))
};

// Remembers per manifest URL the bundle name and hash it gave, in a file
// read once at construction, so a manifest seen before is not fetched
// again. At most kMaxEntries are kept: a new one first drops those of
// earlier runs, then the oldest of this run. An entry whose hash text does
// not read is fetched again, and so is one the downloads forget (its bundle
// was refused).
class ManifestCachingAssetBundleDownloaderProxy final : public IAssetBundleDownloader {
 public:
  static constexpr std::size_t kMaxEntries = 64;

  ManifestCachingAssetBundleDownloaderProxy(std::shared_ptr<IAssetBundleDownloader> inner,
                                            Logging::ILoggerFactory& loggerFactory,
                                            std::shared_ptr<IDataCache<CachedManifests>> dataCache);

  engine::Task<std::optional<AssetBundleInformation>> LoadAssetBundleInformationAsync(std::string manifestUrl) override;
  // The bundles the remembered manifests name: what the bundle cache still
  // needs.
  [[nodiscard]] std::vector<engine::AssetBundleCache::Entry> CachedBundles() const;
  engine::Task<FetchedBundle> DownloadAssetBundleAsync(std::string url, engine::Hash128 hash,
                                                       std::string name) override {
    return inner_->DownloadAssetBundleAsync(std::move(url), hash, std::move(name));
  }
  // Drops an entry last served from the cache, from memory and the file;
  // one just read from the manifest itself stays (reading it again would
  // give the same).
  bool ForgetAssetBundleInformation(const std::string& manifestUrl) override;

 private:
  void Remember(const std::string& manifestUrl, const AssetBundleInformation& information);

  std::shared_ptr<IAssetBundleDownloader> inner_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<IDataCache<CachedManifests>> dataCache_;
  CachedManifests cachedManifests_;
  std::vector<std::string> addedThisRun_;  // oldest first
  std::set<std::string> servedFromCache_;  // since their last fetch
};

}  // namespace Calmorren::LiveOps
