/*
 * Takes the first item of the fetched catalogue as the lose offer and turns it into display data
 * with the store's localised prices. The cached item links the two steps, so view data asked for
 * before a successful check or after a reset is default-constructed.
 */
#include "shop/loseoffer/lose_offer_service.h"

#include <tuple>

namespace Calmorren::Quarn {

engine::Task<bool> LoseOfferService::CheckOfferAvailability() {
  LiveOps::ShopResult result;
  try {
    result = co_await purchasingManager_->FetchCatalog();
  } catch (...) {
    co_return false;
  }
  if (!result.shop || result.shop->sections.empty()) co_return false;
  const LiveOps::ShopSection& first = result.shop->sections.begin()->second;
  if (first.items.empty()) co_return false;
  // Copied, because the fetched result is local to this call.
  cachedLoseOffer_ = first.items.front();
  co_return true;
}

Shop::ShopItemViewData LoseOfferService::CachedLoseOfferViewData() const {
  const auto prices = [this](const std::optional<LiveOps::ShopItemPrice>& price) {
    // A missing price, store product id or metadata gives empty texts and 0 instead of an error.
    if (!price || !price->storeProductId) return std::tuple<std::string, double, std::string>{"", 0, ""};
    const auto metadata = purchasingManager_->GetProductMetadata(*price->storeProductId);
    if (!metadata) return std::tuple<std::string, double, std::string>{"", 0, ""};
    return std::tuple{metadata->LocalizedPriceString, metadata->LocalizedPrice, metadata->IsoCurrencyCode};
  };
  Shop::ShopItemViewData data;
  if (!cachedLoseOffer_) return data;
  data.Item = *cachedLoseOffer_;
  const auto& offer = cachedLoseOffer_->shopOffer;
  const auto regular = prices(offer ? offer->price : std::nullopt);
  auto sale = regular;
  // With a cut from 4.99 to 1.99, regular holds 4.99 and sale 1.99; without a cut both hold 4.99.
  if (offer && offer->SaleType() == LiveOps::SaleType::PriceCut) sale = prices(offer->PriceCutSale()->price);
  std::tie(data.LocalizedPriceString, data.LocalizedPrice, std::ignore) = regular;
  std::tie(data.LocalizedSalePriceString, data.LocalizedSalePrice, data.CurrencyCode) = sale;
  return data;
}

}  // namespace Calmorren::Quarn
