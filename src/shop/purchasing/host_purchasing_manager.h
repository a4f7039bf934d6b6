/*
 * Puts a catalogue-level interface over the purchase flow, the catalogue provider and the picture
 * provider. Much of it forwards directly; the real work is in fetching the catalogue, starting a
 * purchase and testing ownership. The only state of its own is the last fetch task, which is what
 * lets overlapping callers share one fetch.
 */
#pragma once

#include <memory>
#include <optional>

#include "shop/api/i_purchasing_manager.h"
#include "shop/purchasing/i_purchasing_manager.h"
#include "shop/purchasing/shop_catalog_providers.h"
#include "shop/purchasing/shop_item_texture_providers.h"

namespace Calmorren::Host::Purchasing {

// Buying in catalogue terms over the purchase flow: the catalogue comes
// through the catalogue providers, its store products are registered with
// the store and its item pictures prefetched. Calls to FetchCatalog that
// overlap share one fetch, so the store is not re-initialised and the
// pictures are not downloaded once per caller.
class PurchasingManager final : public IPurchasingManager {
 public:
  PurchasingManager(std::shared_ptr<::Calmorren::Purchasing::IPurchasingManager> purchasingManager,
                    std::shared_ptr<::Calmorren::Purchasing::IShopCatalogProvider> shopCatalogProvider,
                    std::shared_ptr<::Calmorren::Purchasing::IShopItemTextureProvider> shopItemTextureProvider);

  [[nodiscard]] bool IsAvailable() const override { return _purchasingManager->IsAvailable(); }
  // The flow's own event is handed out, so a subscriber here also hears of purchases that were
  // started on the flow directly.
  engine::Event<const std::optional<shop::StoreProduct>&, ::Calmorren::Purchasing::FailureReason>& PurchaseFailed()
      override {
    return _purchasingManager->PurchaseFailed();
  }
  engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() override {
    return _purchasingManager->PurchaseSucceeded();
  }

  engine::Task<> Initialize() override { return _purchasingManager->Initialize(); }
  engine::Task<LiveOps::ShopResult> FetchCatalog() override;
  engine::Task<std::shared_ptr<engine::Texture2D>> GetItemImage(const LiveOps::ShopItem& item,
                                                                engine::CancellationToken cancellationToken) override;
  // Returns nothing about the outcome, which is reported through the two purchase events.
  void InitiatePurchase(const LiveOps::ShopOffer& shopOffer, std::optional<std::uint32_t> catalogProductId) override;
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const override {
    return _purchasingManager->GetProductMetadata(storeProductId);
  }
  [[nodiscard]] bool IsStoreProductAvailable(const std::string& storeProductId) const override;
  // Registers the given ids without fetching a catalogue and does not touch the shared fetch.
  engine::Task<> InitializeWithStoreProductIds(std::vector<std::string> storeProductIds) override {
    return _purchasingManager->InitializeUnityPurchasing(std::move(storeProductIds));
  }
  engine::Task<bool> RestoreNonConsumables() override { return _purchasingManager->RestoreNonConsumables(); }
  [[nodiscard]] bool IsOwnedNonConsumable(const LiveOps::ShopItem& shopItem) const override;
  // Completes at once, because FetchCatalog already waits for the pictures. The private overload
  // of the same name does that work.
  engine::Task<> FetchAssetDependencies() override { return engine::Task<>::CompletedTask(); }

 private:
  // The body of one fetch. It copies the pointers it needs after its first wait, so it does not
  // read members from then on.
  engine::Task<LiveOps::ShopResult> FetchCatalogOnce();
  // Static, so it cannot reach members of a facade that may have ended. The shop is taken as a
  // shared pointer, which keeps the sections alive during the downloads.
  static engine::Task<> FetchAssetDependencies(::Calmorren::Purchasing::IShopItemTextureProvider& images,
                                              std::shared_ptr<const LiveOps::Shop> shop);

  std::shared_ptr<::Calmorren::Purchasing::IPurchasingManager> _purchasingManager;
  std::shared_ptr<::Calmorren::Purchasing::IShopCatalogProvider> _shopCatalogProvider;
  std::shared_ptr<::Calmorren::Purchasing::IShopItemTextureProvider> _shopItemTextureProvider;
  // Empty until the first FetchCatalog, then the latest fetch, running or finished. A finished one
  // stays here until the next call replaces it.
  std::optional<engine::Task<LiveOps::ShopResult>> fetching_;
};

}  // namespace Calmorren::Host::Purchasing
