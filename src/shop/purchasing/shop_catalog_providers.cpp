/*
 * Implements the sources of the shop catalogue and the composite that asks them in turn. A source
 * shows that it has nothing by an empty optional or by an answer marked unsuccessful; the
 * composite treats both alike, moves on, and stores the first usable answer in the shared cache.
 */
#include "shop/purchasing/shop_catalog_providers.h"

#include "foundation/memory_data_sources.h"
#include "foundation/overridable_data_source_decorator.h"

namespace Calmorren::Purchasing {

using Response = std::optional<ShopConfigurationResponse>;

engine::Task<Response> CachedShopCatalogProvider::FetchCatalog() {
  return engine::Task<Response>::FromResult(cache_->GetCachedCatalog());
}

engine::Task<Response> OverridedShopCatalogProvider::FetchCatalog() {
  Data::Overrides::OverridableDataSourceDecorator<ShopConfigurationResponse> source(
      std::make_shared<Data::NullDataSource<ShopConfigurationResponse>>(), overrides_);
  auto loaded = co_await source.LoadAsync();
  if (loaded.IsError() || !loaded.Result || !loaded.Result->ShopResult().RequestWasSuccessful) co_return std::nullopt;
  co_return std::move(loaded.Result);
}

engine::Task<Response> ServerShopCatalogProvider::FetchCatalog() {
  ShopConfigurationResponse response;
  // A live-ops client set up without its shop has no catalogue to give.
  const std::shared_ptr<LiveOps::IShopModule> module = shopModule_();
  if (module) response._shopResult = co_await module->LoadShopAsync();
  co_return response;
}

engine::Task<Response> CompositeShopCatalogProvider::FetchCatalog() {
  // Held here: the provider may end while a fetch is in flight.
  const auto providers = providers_;
  const auto cache = cache_;
  for (const auto& provider : providers) {
    Response answer = co_await provider->FetchCatalog();
    // A successful answer without a shop is passed over as well, so the cache keeps its earlier
    // content until a real catalogue arrives.
    if (!answer || !answer->ShopResult().RequestWasSuccessful || !answer->ShopResult().shop) continue;
    cache->UpdateCache(*answer);
    co_return answer;
  }
  co_return std::nullopt;
}

}  // namespace Calmorren::Purchasing
