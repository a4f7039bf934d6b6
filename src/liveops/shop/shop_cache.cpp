/*
 * Keeps the catalogue in one JSON file, translating between the shared pointer callers use and the
 * optional the JSON helpers take.
 */
#include "liveops/shop/shop_cache.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "liveops/core/live_ops_json.h"
#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {
namespace {
// The catalogue's text form: its type, or nothing.
const char* TextOf(const std::shared_ptr<const Shop>& shop) { return shop ? "Calmorren.LiveOps.Shop" : ""; }
}  // namespace

// The path is joined as strings because kShopCacheFile starts with a slash; operator/ would take
// it as absolute and drop the data folder. The factory is kept by reference and must outlive the
// cache.
ShopCache::ShopCache(Logging::ILoggerFactory& loggerFactory)
    : shopCacheFilePath_(engine::Application::PersistentDataPath().string() + kShopCacheFile),
      loggerFactory_(loggerFactory),
      logger_(GetFilesLogger(loggerFactory)) {}

std::shared_ptr<const Shop> ShopCache::LoadShop() {
  auto read = LiveOpsJson::DeserializeFromFile<Shop>(shopCacheFilePath_, loggerFactory_, std::nullopt);
  std::shared_ptr<const Shop> shop = read ? std::make_shared<const Shop>(std::move(*read)) : nullptr;
  Write(logger_->Info(), fmt::format("Load shop from cache {}.", TextOf(shop)));
  return shop;
}

void ShopCache::CacheShop(const std::shared_ptr<const Shop>& shop) {
  Write(logger_->Info(), fmt::format("Cache shop {}.", TextOf(shop)));
  // A null shop is written too, so an older catalogue does not come back on the next load.
  LiveOpsJson::SerializeToFile(shopCacheFilePath_, shop ? std::optional<Shop>(*shop) : std::nullopt, loggerFactory_);
}

}  // namespace Calmorren::LiveOps
