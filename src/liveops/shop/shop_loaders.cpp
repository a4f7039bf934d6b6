/*
 * Picks the source of the catalogue by the init token: the file while it is busy, otherwise the
 * server, whose result is then written back to the file.
 */
#include "liveops/shop/shop_loaders.h"

#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {

CacheProxyShopLoader::CacheProxyShopLoader(std::shared_ptr<IShopLoader> shopLoader,
                                           std::shared_ptr<RequestToken> initRequestToken,
                                           std::shared_ptr<LiveOpsUser> liveOpsUser,
                                           std::shared_ptr<IShopCache> shopCache,
                                           Logging::ILoggerFactory& loggerFactory)
    : shopLoader_(std::move(shopLoader)),
      initRequestToken_(std::move(initRequestToken)),
      liveOpsUser_(std::move(liveOpsUser)),
      shopCache_(std::move(shopCache)),
      logger_(GetLiveOpsLogger(loggerFactory)) {}

engine::Task<> CacheProxyShopLoader::LoadShopAsync() {
  // Local copies stay valid across the await, so the code after it touches no members.
  const auto user = liveOpsUser_;
  const auto cache = shopCache_;
  if (!initRequestToken_->Free()) {
    Write(logger_->Info(), "Init request in progress, load shop from cache.");
    // This replaces the held catalogue even when the file yields none.
    user->SetShop(cache->LoadShop());
    user->LastShopRequestWasSuccessful = false;
    co_return;
  }
  Write(logger_->Info(), "Init request was successful, request shop from server.");
  co_await shopLoader_->LoadShopAsync();
  // Skipped when the load throws. After a failed request it writes the catalogue held before.
  cache->CacheShop(user->Shop());
}

}  // namespace Calmorren::LiveOps
