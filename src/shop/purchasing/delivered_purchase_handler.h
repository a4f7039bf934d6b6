#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/task.h"
#include "shop/api/store_product.h"
#include "shop/purchasing/live_ops_purchase_verifier.h"
#include "shop/purchasing/non_consumable_restorer.h"
#include "shop/purchasing/rewards_manager.h"

namespace Calmorren::Purchasing {

// What the platform store offers for a delivered purchase.
class IStoreTransactions {
 public:
  virtual ~IStoreTransactions() = default;
  // Tells the store the purchase is done: it will not deliver it again.
  virtual void ConfirmPendingPurchase(const shop::StoreProduct& product) = 0;
};

// What became of a delivered purchase.
enum class DeliveryOutcome {
  Confirmed,    // the server accepted the receipt; its rewards went to the rewards manager
  Refused,      // the server refused the receipt for good: nothing granted, the transaction finished
  LeftPending,  // the check was given up (the application exits): the store delivers it again
};

// A delivered purchase's outcome as the purchase flow reports it.
struct Delivered {
  DeliveryOutcome outcome = DeliveryOutcome::LeftPending;
  // Went through the restore call: a purchase the store delivered again.
  bool restored = false;
  // The server called the receipt a test store's one.
  bool sandbox = false;
  // The last error body the server sent for a check it did not accept.
  std::optional<LiveOps::ReceiptVerificationError> error;
};

// The server's side of a purchase the store delivered. A re-delivered one
// (INonConsumableRestorer::EnsureRestoration) goes through the restore
// call, any other through the receipt check, which the rewards manager
// keeps as open until it ends (a reward of a check a kill cut short waits
// for the redelivery to name its transaction); once the server accepted it,
// each reward is handed to the rewards manager with the transaction id (its
// grant saved with it) and a bought non-consumable is recorded as owned.
// The caller's `answered` step then runs (the purchase flow's success and
// catalogue claim), and only once every save made until then is on disk is
// the store transaction confirmed: a kill before that leaves it pending, so
// the store delivers it again, and never loses what it granted or owes. A
// refused receipt is confirmed the same way, granting nothing; a check that
// was given up leaves the transaction pending. Concurrent deliveries queue
// behind each other's checks.
class DeliveredPurchaseHandler {
 public:
  // What the caller does with the server's answer before the store is told.
  using Answered = std::function<engine::Task<>(const shop::StoreProduct&, const Delivered&)>;

  struct Services {
    std::shared_ptr<IPurchaseVerifier> verifier;
    std::shared_ptr<INonConsumableRestorer> restorer;
    std::shared_ptr<RewardsManager> rewardsManager;
    std::shared_ptr<IStoreTransactions> store;
  };
  explicit DeliveredPurchaseHandler(Services services) : services_(std::move(services)) {}

  engine::Task<Delivered> OnPurchaseDelivered(shop::StoreProduct product, Answered answered = {});

 private:
  Services services_;
};

}  // namespace Calmorren::Purchasing
