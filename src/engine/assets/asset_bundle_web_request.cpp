/*
 * Downloads a bundle as a coroutine, with an optional disk cache in front. Both Get overloads
 * forward to Fetch, where a cache hit returns before a request is made. Otherwise the reply passes
 * the size, result, hash and open checks in turn, and only a bundle that opened is offered to the
 * cache.
 */
#include "engine/assets/asset_bundle_web_request.h"

#include <exception>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

AssetBundleDownload Unreadable(std::int64_t responseCode, std::string why) {
  return {WebRequestResult::DataProcessingError, responseCode, std::move(why), nullptr, false};
}

}  // namespace

Task<AssetBundleDownload> AssetBundleWebRequest::Get(std::string url, double timeoutSeconds, CancellationToken token) {
  return Fetch(std::move(url), std::nullopt, nullptr, timeoutSeconds, std::move(token));
}

// `cache` is kept as a pointer across the wait, so it must outlive the returned task. The url and
// key are moved into the coroutine and need no such care.
Task<AssetBundleDownload> AssetBundleWebRequest::Get(std::string url, CacheKey key, const AssetBundleCache& cache,
                                                     double timeoutSeconds, CancellationToken token) {
  return Fetch(std::move(url), std::move(key), &cache, timeoutSeconds, std::move(token));
}

Task<AssetBundleDownload> AssetBundleWebRequest::Fetch(std::string url, std::optional<CacheKey> key,
                                                       const AssetBundleCache* cache, double timeoutSeconds,
                                                       CancellationToken token) {
  if (key) {
    // A cached file that fails its checks also gives null here, so it is simply downloaded again.
    // A hit reports response code 0, as no server answered.
    if (auto cached = cache->Load(key->name, key->hash))
      co_return AssetBundleDownload{WebRequestResult::Success, 0, {}, std::move(cached), true};
  }
  WebRequest request(std::move(url));
  request.SetTimeoutSeconds(timeoutSeconds);
  request.SetMaxBodyBytes(AssetBundle::kMaxBytes);
  const Task<> sent = request.SendWebRequest();
  co_await WaitUntil([&request] { return request.isDone(); }, token);
  // No bundle is that large: asking again brings the same bytes.
  if (request.replyTooLarge()) co_return Unreadable(request.responseCode(), request.error());
  // Other failures keep the request's own result, so callers can tell them from content that
  // arrived but was unusable.
  if (request.result() != WebRequestResult::Success)
    co_return AssetBundleDownload{request.result(), request.responseCode(), request.error(), nullptr, false};

  const std::string& bytes = request.text();
  if (key && Hash128::Of(bytes) != key->hash)
    co_return Unreadable(request.responseCode(), "content does not match hash " + key->hash.ToString());
  std::shared_ptr<const AssetBundle> bundle;
  try {
    bundle = AssetBundle::Open(bytes);
  } catch (const std::exception& error) {
    co_return Unreadable(request.responseCode(), error.what());
  }
  // A bundle that cannot be cached is still good for this run.
  try {
    // Store's return value can be ignored: it is false only for a hash mismatch, which was ruled
    // out above.
    if (key) cache->Store(key->name, key->hash, bytes);
  } catch (const std::exception& error) {
    Log::Warning(std::string("Asset bundle not cached: ") + error.what());
  }
  co_return AssetBundleDownload{WebRequestResult::Success, request.responseCode(), {}, std::move(bundle), false};
}

}  // namespace engine
