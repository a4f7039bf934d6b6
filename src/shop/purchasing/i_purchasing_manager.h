#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "shop/api/store_product.h"
#include "shop/purchasing/purchase_failure_reason.h"

namespace Calmorren::Purchasing {

// A purchase to start, as the catalogue offers it.
struct PurchaseRequest {
  std::string productId;
  std::string storeProductId;
  std::optional<std::uint32_t> catalogProductId;
  std::string intentJwt;
  double price = 0;
  std::string itemType;
  bool operator==(const PurchaseRequest&) const = default;
};

// The purchase flow in store product ids, as the host facade drives it.
class IPurchasingManager {
 public:
  virtual ~IPurchasingManager() = default;

  // The product is absent when the server refused the intent.
  virtual engine::Event<const std::optional<shop::StoreProduct>&, FailureReason>& PurchaseFailed() = 0;
  virtual engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() = 0;
  [[nodiscard]] virtual bool IsAvailable() const = 0;
  virtual engine::Task<> Initialize() = 0;
  // Waits for Initialize, then initialises the store over every id seen so far.
  virtual engine::Task<> InitializeUnityPurchasing(std::vector<std::string> storeProductIds) = 0;
  // Returns at once; the outcome arrives as an event.
  virtual void InitiatePurchase(PurchaseRequest request) = 0;
  [[nodiscard]] virtual std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const = 0;
  virtual engine::Task<bool> RestoreNonConsumables() = 0;
  [[nodiscard]] virtual const std::vector<std::string>& GetOwnedNonConsumables() const = 0;
};

}  // namespace Calmorren::Purchasing
