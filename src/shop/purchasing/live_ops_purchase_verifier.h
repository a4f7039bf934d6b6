/*
 * Forwards the purchase flow's server checks to the live-ops verifier behind the shared access
 * point. The verifier is looked up afresh on each call and not stored, so it is needed when a
 * check is made, not when this object is built. Strings are moved through and the live-ops tasks
 * are handed straight back, so waiting for them and dealing with their outcome stay with the
 * caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "shop/purchasing/purchasing_access_point.h"

namespace Calmorren::Purchasing {

// The server checks as the purchase flow calls them.
class IPurchaseVerifier {
 public:
  virtual ~IPurchaseVerifier() = default;
  virtual engine::Task<LiveOps::IntentVerificationResult> VerifyIntent(std::string intentJwt) = 0;
  virtual engine::Task<> RevokeStoreProduct(std::string storeProductId) = 0;
  virtual engine::Task<LiveOps::ReceiptVerificationActionResult> VerifyReceipt(std::string receipt) = 0;
  // Returns no task, unlike the other checks, so the caller has nothing to wait for and learns no
  // outcome.
  virtual void ClaimProduct(std::uint32_t catalogProductId) = 0;
};

// Passes each call to the live-ops verifier unchanged; an intent goes
// without config reference.
class LiveOpsPurchaseVerifier final : public IPurchaseVerifier {
 public:
  explicit LiveOpsPurchaseVerifier(std::shared_ptr<IPurchasingAccessPoint> accessPoint)
      : accessPoint_(std::move(accessPoint)) {}

  engine::Task<LiveOps::IntentVerificationResult> VerifyIntent(std::string intentJwt) override {
    return accessPoint_->PurchaseVerifier()->VerifyIntent(std::move(intentJwt), std::nullopt);
  }
  engine::Task<> RevokeStoreProduct(std::string storeProductId) override {
    return accessPoint_->PurchaseVerifier()->RevokeStoreProduct(std::move(storeProductId));
  }
  engine::Task<LiveOps::ReceiptVerificationActionResult> VerifyReceipt(std::string receipt) override {
    return accessPoint_->PurchaseVerifier()->VerifyReceipt(std::move(receipt));
  }
  void ClaimProduct(std::uint32_t catalogProductId) override {
    accessPoint_->PurchaseVerifier()->ClaimProduct(catalogProductId);
  }

 private:
  std::shared_ptr<IPurchasingAccessPoint> accessPoint_;
};

}  // namespace Calmorren::Purchasing
