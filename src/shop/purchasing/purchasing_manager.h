#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/event.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"
#include "shop/purchasing/delivered_purchase_handler.h"
#include "shop/purchasing/i_purchasing_manager.h"
#include "shop/purchasing/live_ops_purchase_verifier.h"
#include "shop/purchasing/purchase_failure_reason.h"
#include "shop/purchasing/purchasing_data.h"
#include "shop/purchasing/shop_configuration_response.h"
#include "shop/purchasing/unity_platform_purchasing.h"

namespace Calmorren::Purchasing {

// Every purchase: the attempt is recorded and reported, the server checks
// the intent, and only then is the store asked. Each failure revokes what
// the server holds for the product and raises PurchaseFailed once; a store
// that is unavailable once the intent was accepted is such a failure
// (PurchasingUnavailable), so no caller waits for an outcome that never
// comes. A purchase the store delivers goes to the server (the delivered
// purchase handler); the purchase last started then raises
// PurchaseSucceeded and claims its catalogue product, or fails with
// ReceiptVerificationFailed when its receipt was refused or its check given
// up; one the store delivered again is only restored. The store transaction
// is confirmed last, once all of that is on disk (not at all for a check
// given up).
class PurchasingManager final : public IPurchasingManager {
 public:
  struct Services {
    std::shared_ptr<IUnityPlatformPurchasing> store;
    std::shared_ptr<Data::IMutableDataSource<PurchasingData>> purchasingData;
    std::shared_ptr<IPurchaseVerifier> verifier;
    std::shared_ptr<IPurchasingAccessPoint> accessPoint;
    std::shared_ptr<IShopCatalogCache> catalogCache;
    std::shared_ptr<INonConsumableRestorer> restorer;
    std::shared_ptr<DeliveredPurchaseHandler> deliveredPurchases;
  };
  PurchasingManager(Logging::ILoggerFactory& loggerFactory, Analytics::IAnalytics& analytics, Services services);

  // The product is absent when the server refused the intent.
  engine::Event<const std::optional<shop::StoreProduct>&, FailureReason>& PurchaseFailed() override {
    return purchaseFailed_;
  }
  // Once per purchase whose receipt the server accepted, after its rewards
  // were handed to the rewards manager.
  engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() override { return purchaseSucceeded_; }
  [[nodiscard]] bool IsAvailable() const override { return services_.store->IsAvailable(); }
  // Hands the server's non-consumable ids to the store once the live-ops
  // init delivered them.
  engine::Task<> Initialize() override;
  // After Initialize: initialises the store over every id seen so far.
  engine::Task<> InitializeUnityPurchasing(std::vector<std::string> storeProductIds) override;
  // Returns at once; the outcome arrives as an event.
  void InitiatePurchase(PurchaseRequest request) override;
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const override {
    return services_.store->GetProductMetadata(storeProductId);
  }
  // The store re-delivers earlier purchases by itself at each start on
  // every platform this game ships on, so there is nothing to ask: true.
  engine::Task<bool> RestoreNonConsumables() override;
  [[nodiscard]] const std::vector<std::string>& GetOwnedNonConsumables() const override {
    return services_.restorer->GetOwnedStoreProductIds();
  }

 private:
  struct Attribution {
    std::string configRef;
    std::int32_t catalogId = 0;
  };
  engine::Task<> InitiatePurchaseAsync(PurchaseRequest request);
  engine::Task<> OnPurchaseProcessed(shop::StoreProduct product);
  // Between the server's answer and the store's confirmation: success and
  // claim, or failure.
  engine::Task<> OnPurchaseAnswered(shop::StoreProduct product, Delivered delivered, PurchasingData started);
  void ProcessSuccessfulPurchase(const shop::StoreProduct& product, bool sandbox);
  engine::Task<> OnPurchaseFailed(shop::StoreProduct product, StorePurchaseFailureReason reason);
  engine::Task<> RevokeAndFail(shop::StoreProduct product, FailureReason reason);
  void FailPurchase(const std::optional<shop::StoreProduct>& product, FailureReason reason);
  [[nodiscard]] Attribution CatalogAttribution() const;
  [[nodiscard]] PurchasingData LoadData() const;

  std::shared_ptr<Logging::ILogger<>> logger_;
  Analytics::IAnalytics& analytics_;
  Services services_;
  std::set<std::string> storeProductIds_;
  engine::TaskCompletionSource<> initialized_;
  engine::Event<const std::optional<shop::StoreProduct>&, FailureReason> purchaseFailed_;
  engine::Event<const shop::StoreProduct&> purchaseSucceeded_;
  engine::Subscription storeDeliveries_;
  engine::Subscription storeFailures_;
};

}  // namespace Calmorren::Purchasing
