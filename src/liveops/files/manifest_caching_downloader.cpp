/*
 * Answers bundle information requests from a map keyed by manifest URL and turns to the inner
 * downloader only on a miss. The map is read once in the constructor and written back whole after
 * each change. Beside it, addedThisRun_ orders eviction, and servedFromCache_ marks the entries
 * that ForgetAssetBundleInformation may drop.
 */
#include "liveops/files/manifest_caching_downloader.h"

#include <algorithm>

#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

ManifestCachingAssetBundleDownloaderProxy::ManifestCachingAssetBundleDownloaderProxy(
    std::shared_ptr<IAssetBundleDownloader> inner, Logging::ILoggerFactory& loggerFactory,
    std::shared_ptr<IDataCache<CachedManifests>> dataCache)
    : inner_(std::move(inner)),
      logger_(GetAssetBundlesLogger(loggerFactory)),
      dataCache_(std::move(dataCache)),
      cachedManifests_(dataCache_->LoadData().value_or(CachedManifests{})) {}

engine::Task<std::optional<AssetBundleInformation>>
ManifestCachingAssetBundleDownloaderProxy::LoadAssetBundleInformationAsync(std::string manifestUrl) {
  auto& entries = cachedManifests_.CachedManifestsDictionary;
  if (const auto found = entries.find(manifestUrl); found != entries.end()) {
    // An entry whose hash does not parse falls through to the fetch, and Remember then overwrites
    // it.
    if (const auto hash = engine::Hash128::Parse(found->second.AssetBundleHash)) {
      Write(logger_->Info(), "Manifest loaded from cache " + manifestUrl);
      servedFromCache_.insert(manifestUrl);
      co_return AssetBundleInformation{found->second.AssetBundleName, *hash};
    }
  }
  // From here the answer comes from the manifest itself, so a later forget must find no mark and
  // leave the entry alone.
  servedFromCache_.erase(manifestUrl);
  const auto information = co_await inner_->LoadAssetBundleInformationAsync(manifestUrl);
  // A failed fetch is not remembered, so the next call for this URL asks again.
  if (!information) co_return information;
  Remember(manifestUrl, *information);
  Write(logger_->Info(), "Manifest cached " + manifestUrl);
  co_return information;
}

void ManifestCachingAssetBundleDownloaderProxy::Remember(const std::string& manifestUrl,
                                                         const AssetBundleInformation& information) {
  auto& entries = cachedManifests_.CachedManifestsDictionary;
  // A URL already present replaces its own entry and evicts nothing. If the file held 70 entries,
  // a new URL makes seven passes, down to 63, and the insert brings the map to 64.
  while (!entries.contains(manifestUrl) && entries.size() >= kMaxEntries) {
    // The map is sorted by URL, so among entries of earlier runs the first by URL goes, not the
    // oldest.
    const auto earlierRun = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
      return std::find(addedThisRun_.begin(), addedThisRun_.end(), entry.first) == addedThisRun_.end();
    });
    if (earlierRun != entries.end()) {
      entries.erase(earlierRun);
    } else {
      // Reached only when every entry was added in this run, so addedThisRun_ cannot be empty
      // here.
      entries.erase(addedThisRun_.front());
      addedThisRun_.erase(addedThisRun_.begin());
    }
  }
  entries.insert_or_assign(manifestUrl, ManifestCache{information.name, information.hash.ToString()});
  // A URL fetched again keeps its first place, so its age counts from when it was first added.
  if (std::find(addedThisRun_.begin(), addedThisRun_.end(), manifestUrl) == addedThisRun_.end())
    addedThisRun_.push_back(manifestUrl);
  dataCache_->CacheData(cachedManifests_);
}

bool ManifestCachingAssetBundleDownloaderProxy::ForgetAssetBundleInformation(const std::string& manifestUrl) {
  // The mark is used up first, so a second call without a new cache hit in between returns false.
  if (servedFromCache_.erase(manifestUrl) == 0 || cachedManifests_.CachedManifestsDictionary.erase(manifestUrl) == 0)
    return false;
  std::erase(addedThisRun_, manifestUrl);
  dataCache_->CacheData(cachedManifests_);
  Write(logger_->Info(), "Manifest forgotten " + manifestUrl);
  return true;
}

std::vector<engine::AssetBundleCache::Entry> ManifestCachingAssetBundleDownloaderProxy::CachedBundles() const {
  std::vector<engine::AssetBundleCache::Entry> bundles;
  for (const auto& [url, manifest] : cachedManifests_.CachedManifestsDictionary)
    if (const auto hash = engine::Hash128::Parse(manifest.AssetBundleHash))
      bundles.push_back({manifest.AssetBundleName, *hash});
  return bundles;
}

}  // namespace Calmorren::LiveOps
