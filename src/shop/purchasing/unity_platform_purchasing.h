#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "platform/store/desktop_store.h"
#include "shop/api/store_product.h"
#include "shop/purchasing/delivered_purchase_handler.h"
#include "shop/purchasing/store_failure_reasons.h"

namespace Calmorren::Purchasing {

// The purchase flow's view of the platform store.
class IUnityPlatformPurchasing : public IStoreTransactions {
 public:
  // False before any initialisation and while the latest one is pending;
  // afterwards its result.
  [[nodiscard]] virtual bool IsAvailable() const = 0;
  virtual engine::Event<const shop::StoreProduct&>& PurchaseProcessed() = 0;
  virtual engine::Event<const shop::StoreProduct&, StorePurchaseFailureReason>& ProductPurchaseFailed() = 0;
  // Appends the ids (no duplicate check) registered as non-consumable at
  // every later initialisation; none does nothing.
  virtual void SetNonConsumableStoreProductIds(const std::optional<std::vector<std::string>>& storeProductIds) = 0;
  // Registers the products and initialises the store; true once it is
  // ready. A failure the store reports at once throws its reason's
  // exception out of this call.
  virtual engine::Task<bool> Initialize(const std::vector<std::string>& storeProductIds) = 0;
  virtual void InitiatePurchase(const std::string& storeProductId) = 0;
  [[nodiscard]] virtual std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const = 0;
};

// The only code that talks to the store: delivered purchases stay pending
// there until the purchase flow confirms them.
class UnityPlatformPurchasing final : public IUnityPlatformPurchasing, private platform::store::IDesktopStoreListener {
 public:
  UnityPlatformPurchasing(Logging::ILoggerFactory& loggerFactory, Analytics::IAnalytics& analytics,
                          platform::store::DesktopStore& store);

  [[nodiscard]] bool IsAvailable() const override;
  engine::Event<const shop::StoreProduct&>& PurchaseProcessed() override { return purchaseProcessed_; }
  engine::Event<const shop::StoreProduct&, StorePurchaseFailureReason>& ProductPurchaseFailed() override {
    return productPurchaseFailed_;
  }
  void SetNonConsumableStoreProductIds(const std::optional<std::vector<std::string>>& storeProductIds) override;
  engine::Task<bool> Initialize(const std::vector<std::string>& storeProductIds) override;
  void InitiatePurchase(const std::string& storeProductId) override { store_.InitiatePurchase(storeProductId); }
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const override;
  void ConfirmPendingPurchase(const shop::StoreProduct& product) override;

 private:
  void OnInitializeFailed(platform::store::StoreInitFailure reason, const std::string& message) override;
  platform::store::ProcessingResult ProcessPurchase(const platform::store::DesktopTransaction& transaction) override;
  void OnPurchaseFailed(const std::string& productId, platform::store::StorePurchaseFailure reason) override;
  void OnInitialized() override;
  [[nodiscard]] shop::StoreProduct ProductOf(const std::string& storeProductId) const;

  std::shared_ptr<Logging::ILogger<>> logger_;
  Analytics::IAnalytics& analytics_;
  platform::store::DesktopStore& store_;
  std::optional<engine::TaskCompletionSource<bool>> initialization_;
  std::optional<bool> initialized_;
  std::vector<std::string> nonConsumableStoreProductIds_;
  engine::Event<const shop::StoreProduct&> purchaseProcessed_;
  engine::Event<const shop::StoreProduct&, StorePurchaseFailureReason> productPurchaseFailed_;
};

}  // namespace Calmorren::Purchasing
