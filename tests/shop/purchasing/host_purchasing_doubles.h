/*
 * Doubles for the purchasing tests, with builders for store-priced offers. Inputs and records are
 * public fields: a test sets the answers, runs the code and reads back what it asked for. Calls
 * finish at once, apart from a catalogue fetch put on hold.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/completion_source.h"
#include "liveops/api/shop_catalog.h"
#include "shop/purchasing/i_purchasing_manager.h"
#include "shop/purchasing/shop_catalog_providers.h"
#include "shop/purchasing/shop_item_texture_providers.h"

namespace Calmorren::Purchasing::testing {

// The purchase flow, recording what the facade asks of it.
class RecordingPurchaseFlow final : public IPurchasingManager {
 public:
  engine::Event<const std::optional<shop::StoreProduct>&, FailureReason>& PurchaseFailed() override { return failed; }
  engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() override { return succeeded; }
  [[nodiscard]] bool IsAvailable() const override { return available; }
  engine::Task<> Initialize() override { return engine::Task<>::CompletedTask(); }
  // Keeps one entry per call, so tests can check the number of registrations as well as the ids.
  // Registering does not make a product known: GetProductMetadata still answers nothing for it.
  engine::Task<> InitializeUnityPurchasing(std::vector<std::string> storeProductIds) override {
    registrations.push_back(std::move(storeProductIds));
    return engine::Task<>::CompletedTask();
  }
  // Records and does nothing more; a purchase has no outcome until the test raises succeeded or
  // failed.
  void InitiatePurchase(PurchaseRequest request) override { purchases.push_back(std::move(request)); }
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const override {
    // Does not look at available, so a caller that needs the store to be ready has to ask
    // IsAvailable itself.
    if (storeProductId != "known") return std::nullopt;
    return shop::StoreProductMetadata{"$4.99", "USD", 4.99};
  }
  engine::Task<bool> RestoreNonConsumables() override { return engine::Task<bool>::FromResult(true); }
  [[nodiscard]] const std::vector<std::string>& GetOwnedNonConsumables() const override { return owned; }

  // Public, so that tests can raise outcomes and count the handlers still attached.
  engine::Event<const std::optional<shop::StoreProduct>&, FailureReason> failed;
  engine::Event<const shop::StoreProduct&> succeeded;
  bool available = true;
  std::vector<std::vector<std::string>> registrations;
  std::vector<PurchaseRequest> purchases;
  std::vector<std::string> owned;
};

// Answers `answer`, at once or, while `hold` is set, when `Release` is called.
class ScriptedCatalogProvider final : public IShopCatalogProvider {
 public:
  engine::Task<std::optional<ShopConfigurationResponse>> FetchCatalog() override {
    ++fetches;
    if (!hold) return engine::Task<std::optional<ShopConfigurationResponse>>::FromResult(answer);
    // Each held fetch gets a new source, because a completed one cannot be completed again.
    // Release therefore ends the latest fetch alone, and an earlier one must be released before
    // the next begins.
    held = {};
    return held.GetTask();
  }
  // Reads answer now, not when the fetch began, so a test may still change it while the fetch is
  // held.
  void Release() { held.TrySetResult(answer); }

  std::optional<ShopConfigurationResponse> answer;
  bool hold = false;
  engine::TaskCompletionSource<std::optional<ShopConfigurationResponse>> held;
  int fetches = 0;
};

// Records the items asked for and answers each with a new 1x1 picture.
class RecordingTextureProvider final : public IShopItemTextureProvider {
 public:
  engine::Task<std::shared_ptr<engine::Texture2D>> GetShopItemTexture(LiveOps::ShopItem item,
                                                                      engine::CancellationToken) override {
    // Recorded on request, in call order and with repeats, so a picture asked for twice shows up
    // twice.
    asked.push_back(item.catalogProductId);
    return engine::Task<std::shared_ptr<engine::Texture2D>>::FromResult(engine::Texture2D::Create(1, 1));
  }
  std::vector<std::uint32_t> asked;
};

// A store-priced offer of `storeProductId` at `value`.
inline LiveOps::ShopOffer StoreOffer(std::uint32_t productId, const std::string& storeProductId, double value) {
  LiveOps::ShopOffer offer;
  offer.productId = productId;
  offer.priceType = LiveOps::PriceType::PriceReal;
  offer.price = LiveOps::ShopItemPrice{storeProductId, value};
  // Derived from the product id so that tests can predict it: product 12 gives intent-12.
  offer.intentJwt = "intent-" + std::to_string(productId);
  return offer;
}

// The offer with a running price cut to `storeProductId` at `value`.
inline LiveOps::ShopOffer WithPriceCut(LiveOps::ShopOffer offer, const std::string& storeProductId, double value) {
  // The offer is taken by value, so the caller's own stays at its regular price. The result
  // carries both prices, and the code under test has to choose between them.
  LiveOps::PriceCutSaleData cut;
  // Fixed and not worked out from the prices: a cut from 4.99 to 2.99 still says 30.
  cut.discount = 30;
  cut.price = LiveOps::ShopItemPrice{storeProductId, value};
  offer.sale = cut;
  return offer;
}

}  // namespace Calmorren::Purchasing::testing
