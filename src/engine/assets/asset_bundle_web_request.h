#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_cache.h"
#include "engine/assets/hash128.h"
#include "engine/async/task.h"
#include "engine/net/web_request.h"
#include "engine/runtime/cancellation.h"

namespace engine {

// How one bundle request ended. A reply that is no whole bundle, one over
// AssetBundle::kMaxBytes, or one whose content does not match the hash
// asked for, is a data-processing error.
struct AssetBundleDownload {
  WebRequestResult result = WebRequestResult::InProgress;
  std::int64_t responseCode = 0;
  std::string error;
  std::shared_ptr<const AssetBundle> bundle;  // set on success only
  bool fromCache = false;
};

// GETs of asset bundles, the body capped at AssetBundle::kMaxBytes. A
// cancelled token ends the wait (the task is canceled, the request
// aborted).
class AssetBundleWebRequest {
 public:
  struct CacheKey {
    std::string name;
    Hash128 hash;
  };

  // A plain download.
  static Task<AssetBundleDownload> Get(std::string url, double timeoutSeconds, CancellationToken token = {});
  // Through `cache`: a bundle cached under the key is served without the
  // network; a downloaded one must hash to the key's hash and is cached.
  static Task<AssetBundleDownload> Get(std::string url, CacheKey key, const AssetBundleCache& cache,
                                       double timeoutSeconds, CancellationToken token = {});

 private:
  static Task<AssetBundleDownload> Fetch(std::string url, std::optional<CacheKey> key, const AssetBundleCache* cache,
                                         double timeoutSeconds, CancellationToken token);
};

}  // namespace engine
