/*
 * Gives the purchasing package its services for verifying purchases, consuming rewards and loading
 * or restoring owned products. Calls that need the server go straight to handlers held by value
 * inside the services. The two loads send nothing: they return a task that the init answer
 * settles, by way of a distributor that calls Notify on the service. The module owns the services
 * and must add its distributors to the init list before the first answer is handed out, or that
 * answer does not reach them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/completion_source.h"
#include "liveops/api/i_purchasing_communication_module.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/init_request_handler.h"
#include "liveops/core/payment_requests.h"
#include "liveops/core/receipt_check_loop.h"
#include "liveops/core/response_distributor.h"

namespace Calmorren::LiveOps {

// The intent check, revoke and claim (one attempt each) and the receipt
// check (ReceiptCheckLoop). None goes through the request pipeline.
class PurchaseVerifier final : public IPurchaseVerifier {
 public:
  PurchaseVerifier(const PaymentsEndpoint& endpoint, std::shared_ptr<ITriggersFacade> triggersFacade);

  engine::Task<IntentVerificationResult> VerifyIntent(std::string intentJwt,
                                                      std::optional<std::string> configRef) override;
  engine::Task<> RevokeStoreProduct(std::string storeProductId) override;
  // Calls are run one after another by the loop, so a second receipt may wait through all the
  // retries of the first.
  engine::Task<ReceiptVerificationActionResult> VerifyReceipt(std::string receipt) override;
  void ClaimProduct(std::uint32_t catalogProductId) override;

 private:
  SignedIntentRequestHandler signedIntentRequestHandler_;
  // The loop cannot be copied, so neither can this class. Destroying the verifier destroys the
  // loop, which ends a retry pause.
  ReceiptCheckLoop verifyReceiptRequestHandler_;
  RevokeRequestHandler revokeRequestHandler_;
  std::shared_ptr<ITriggersFacade> triggersFacade_;
};

// A value the first distributed init answer settles for the rest of the
// facade's life; later answers change nothing.
template <class T>
class FirstInitValue {
 public:
  // Stays pending until the first Notify. Callers from before and after that moment get the same
  // value.
  [[nodiscard]] engine::Task<T> Task() const { return source_.GetTask(); }
  // Trying to set a result leaves a settled task as it is. None counts as a value too: after
  // Notify(none), a later Notify with two rewards still leaves none.
  void Notify(T value) { source_.TrySetResult(std::move(value)); }

 private:
  engine::TaskCompletionSource<T> source_;
};

// Consumes rewards on the server and hands out the unconsumed ones from the init answer. The two
// sides are not linked: a successful consume does not shorten the list that later loads return.
class RewardsConsumer final : public IRewardsConsumer {
 public:
  explicit RewardsConsumer(const PaymentsEndpoint& endpoint) : consumeRequestHandler_(endpoint) {}

  engine::Task<bool> ConsumeRewards(std::vector<std::int64_t> userRewardIds) override {
    return consumeRequestHandler_.ConsumeRewards(std::move(userRewardIds));
  }
  engine::Task<std::optional<std::vector<shop::UserReward>>> LoadUnconsumedRewards() override {
    return unconsumedRewards_.Task();
  }
  // Called by UnconsumedRewardsDistributor; it completes the loads already waiting.
  void Notify(std::optional<std::vector<shop::UserReward>> rewards) { unconsumedRewards_.Notify(std::move(rewards)); }

 private:
  ConsumeRequestHandler consumeRequestHandler_;
  FirstInitValue<std::optional<std::vector<shop::UserReward>>> unconsumedRewards_;
};

// Hands out the owned store ids from the init answer and restores purchases by receipt. A
// restore's result goes to its caller alone and does not change what LoadNonConsumables returns.
class NonConsumables final : public INonConsumables {
 public:
  explicit NonConsumables(const PaymentsEndpoint& endpoint)
      : restoreNonConsumablesRequestHandler_(kRestoreKind, endpoint) {}

  engine::Task<std::optional<std::vector<std::string>>> LoadNonConsumables() override { return nonConsumables_.Task(); }
  engine::Task<RestoreNonConsumablesActionResult> RestoreNonConsumables(std::string receipt) override {
    return restoreNonConsumablesRequestHandler_.Check(std::move(receipt));
  }
  void Notify(std::optional<std::vector<std::string>> storeIds) { nonConsumables_.Notify(std::move(storeIds)); }

 private:
  // Separate from the verifier's loop, so a restore does not wait for a receipt check; two
  // restores do wait for each other.
  ReceiptCheckLoop restoreNonConsumablesRequestHandler_;
  FirstInitValue<std::optional<std::vector<std::string>>> nonConsumables_;
};

// The first init answer's unconsumed rewards and owned store products, for
// the purchasing package's loads. Weak: the init list outlives neither
// service, and holds no cycle.
class UnconsumedRewardsDistributor final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  explicit UnconsumedRewardsDistributor(std::weak_ptr<RewardsConsumer> unconsumedRewardsMediator)
      : unconsumedRewardsMediator_(std::move(unconsumedRewardsMediator)) {}
  void Distribute(const InitResponseWithRequest& response) override;

 private:
  std::weak_ptr<RewardsConsumer> unconsumedRewardsMediator_;
};

// Turns the init answer's owned products into the value behind LoadNonConsumables, and does
// nothing once that service is gone.
class NonConsumablesDistributor final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  explicit NonConsumablesDistributor(std::weak_ptr<NonConsumables> nonConsumablesDistributorMediator)
      : nonConsumablesDistributorMediator_(std::move(nonConsumablesDistributorMediator)) {}
  void Distribute(const InitResponseWithRequest& response) override;

 private:
  std::weak_ptr<NonConsumables> nonConsumablesDistributorMediator_;
};

// The one way the purchasing package reaches the live-ops server. Building
// it appends the unconsumed-rewards and non-consumables distributors to the
// init list (they then run fourth and fifth).
class PurchasingCommunicationModule final : public IPurchasingCommunicationModule {
 public:
  PurchasingCommunicationModule(const PaymentsEndpoint& endpoint, std::shared_ptr<ITriggersFacade> triggersFacade,
                                DistributorList<InitResponseWithRequest>& initResponseDistributors);

  // The returned pointers share ownership, so a service that a caller still holds outlives the
  // module, and its distributor can still reach it.
  [[nodiscard]] std::shared_ptr<IRewardsConsumer> RewardsConsumer() const override { return rewardsConsumer_; }
  [[nodiscard]] std::shared_ptr<IPurchaseVerifier> PurchaseVerifier() const override { return purchaseVerifier_; }
  [[nodiscard]] std::shared_ptr<INonConsumables> NonConsumables() const override { return nonConsumables_; }

 private:
  // The full names are needed because the accessors above have the same names as the types and
  // hide them inside this class.
  std::shared_ptr<::Calmorren::LiveOps::PurchaseVerifier> purchaseVerifier_;
  std::shared_ptr<::Calmorren::LiveOps::RewardsConsumer> rewardsConsumer_;
  std::shared_ptr<::Calmorren::LiveOps::NonConsumables> nonConsumables_;
};

}  // namespace Calmorren::LiveOps
