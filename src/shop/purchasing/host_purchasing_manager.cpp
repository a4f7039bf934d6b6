/*
 * Turns catalogue requests and offers into calls on the purchase flow and the providers. A fetch
 * passes through three stages: the catalogue itself, registration of its store products and the
 * download of its pictures, and callers get the result only after the last. Purchases and
 * ownership checks go the other way, reducing an offer to the store product ids and values the
 * flow works with.
 */
#include "shop/purchasing/host_purchasing_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/task_combinators.h"

namespace Calmorren::Host::Purchasing {
namespace {

using Texture = std::shared_ptr<engine::Texture2D>;

// A missing price or store product id counts as not contained, so callers can pass either
// unchecked.
bool Contains(const std::vector<std::string>& ids, const std::optional<LiveOps::ShopItemPrice>& price) {
  return price && price->storeProductId && std::ranges::find(ids, *price->storeProductId) != ids.end();
}

}  // namespace

PurchasingManager::PurchasingManager(
    std::shared_ptr<::Calmorren::Purchasing::IPurchasingManager> purchasingManager,
    std::shared_ptr<::Calmorren::Purchasing::IShopCatalogProvider> shopCatalogProvider,
    std::shared_ptr<::Calmorren::Purchasing::IShopItemTextureProvider> shopItemTextureProvider)
    : _purchasingManager(std::move(purchasingManager)),
      _shopCatalogProvider(std::move(shopCatalogProvider)),
      _shopItemTextureProvider(std::move(shopItemTextureProvider)) {}

engine::Task<LiveOps::ShopResult> PurchasingManager::FetchCatalog() {
  // A second call during a running fetch gets that same task. A call after it has completed starts
  // a new fetch, so a result is shared but not cached.
  if (!fetching_ || fetching_->IsCompleted()) fetching_ = FetchCatalogOnce();
  return *fetching_;
}

engine::Task<LiveOps::ShopResult> PurchasingManager::FetchCatalogOnce() {
  // Held here: the facade may end while the fetch is in flight.
  const auto purchasingManager = _purchasingManager;
  const auto images = _shopItemTextureProvider;
  const auto response = co_await _shopCatalogProvider->FetchCatalog();
  const bool successful = response && response->ShopResult().RequestWasSuccessful && response->ShopResult().shop;
  // A failure comes back as an empty result, not as an exception; the lose offer service, for one,
  // reads a missing shop as no offer.
  if (!successful) co_return LiveOps::ShopResult{};
  const std::shared_ptr<const LiveOps::Shop> shop = response->ShopResult().shop;
  // Done before the result is handed out, since callers then ask for store metadata such as
  // localised prices. An empty id list skips the registration.
  if (!shop->StoreProductIds.empty()) co_await purchasingManager->InitializeUnityPurchasing(shop->StoreProductIds);
  // The helper takes the provider by reference; the local shared pointer keeps it alive until this
  // wait ends.
  co_await FetchAssetDependencies(*images, shop);
  co_return response->ShopResult();
}

engine::Task<> PurchasingManager::FetchAssetDependencies(
    ::Calmorren::Purchasing::IShopItemTextureProvider& images, std::shared_ptr<const LiveOps::Shop> shop) {
  // The tasks are collected first and awaited together: two sections of three items give six
  // downloads in one wait. The textures are not used here.
  std::vector<engine::Task<Texture>> downloads;
  for (const auto& [name, section] : shop->sections)
    for (const LiveOps::ShopItem& item : section.items) downloads.push_back(images.GetShopItemTexture(item, {}));
  co_await engine::WhenAll(std::move(downloads));
}

engine::Task<Texture> PurchasingManager::GetItemImage(const LiveOps::ShopItem& item,
                                                      engine::CancellationToken cancellationToken) {
  return _shopItemTextureProvider->GetShopItemTexture(item, std::move(cancellationToken));
}

void PurchasingManager::InitiatePurchase(const LiveOps::ShopOffer& shopOffer,
                                         std::optional<std::uint32_t> catalogProductId) {
  const std::optional<LiveOps::ShopItemPrice>& price = shopOffer.CurrentPrice();
  std::string itemType;
  // Only the first content entry names the type, so an offer of coins followed by lives is passed
  // on as coins. Missing or empty content leaves the type empty.
  if (shopOffer.itemProduct && shopOffer.itemProduct->itemContent && !shopOffer.itemProduct->itemContent->empty())
    itemType = shopOffer.itemProduct->itemContent->front().itemType.value_or("");
  // An offer without a current price is still passed on, with an empty store product id and a
  // price of 0.
  _purchasingManager->InitiatePurchase({
      .productId = std::to_string(shopOffer.productId),
      .storeProductId = price ? price->storeProductId.value_or("") : "",
      .catalogProductId = catalogProductId,
      .intentJwt = shopOffer.intentJwt.value_or(""),
      .price = price ? price->UsdCurrency() : 0,
      .itemType = std::move(itemType),
  });
}

bool PurchasingManager::IsStoreProductAvailable(const std::string& storeProductId) const {
  // Both are required: a store that is available but has no metadata for the id gives false.
  return IsAvailable() && GetProductMetadata(storeProductId).has_value();
}

bool PurchasingManager::IsOwnedNonConsumable(const LiveOps::ShopItem& shopItem) const {
  if (!shopItem.shopOffer) return false;
  const std::vector<std::string>& owned = _purchasingManager->GetOwnedNonConsumables();
  // Both prices are looked up, because a cut price can have its own store product. With regular id
  // "a", cut id "b" and "b" owned, this test fails and the one below succeeds.
  if (Contains(owned, shopItem.shopOffer->price)) return true;
  const LiveOps::PriceCutSaleData* cut = shopItem.shopOffer->PriceCutSale();
  return cut != nullptr && Contains(owned, cut->price);
}

}  // namespace Calmorren::Host::Purchasing
