/*
 * Connects the purchasing package's calls to the payment handlers and feeds it the init answer.
 * PurchaseVerifier forwards to its handlers and the triggers facade, while the two distributors
 * pass parts of the init response to the services through weak references. The module's
 * constructor creates the services first, then registers the distributors that point at them.
 */
#include "liveops/core/purchasing_communication_module.h"

#include "liveops/core/live_ops_triggers.h"

namespace Calmorren::LiveOps {

void UnconsumedRewardsDistributor::Distribute(const InitResponseWithRequest& response) {
  const auto consumer = unconsumedRewardsMediator_.lock();
  // The service may already be gone; the answer then has no taker and is dropped.
  if (!consumer) return;
  const auto& rewards = response.Response.unconsumedRewards;
  // ToShopRewards would turn none into an empty list, so none is passed on separately and the
  // loader can tell "not sent" from "sent, but empty".
  if (rewards) {
    consumer->Notify(ToShopRewards(rewards));
  } else {
    consumer->Notify(std::nullopt);
  }
}

void NonConsumablesDistributor::Distribute(const InitResponseWithRequest& response) {
  const auto service = nonConsumablesDistributorMediator_.lock();
  if (!service) return;
  // Two levels can be missing, the record and its list of store ids; either one gives none, while
  // an empty list stays an empty list.
  const auto& owned = response.Response.nonConsumables;
  service->Notify(owned ? owned->storeIds : std::nullopt);
}

// Each handler keeps its own copy of the endpoint, but the copies share one connection and one
// logger.
PurchaseVerifier::PurchaseVerifier(const PaymentsEndpoint& endpoint, std::shared_ptr<ITriggersFacade> triggersFacade)
    : signedIntentRequestHandler_(endpoint),
      verifyReceiptRequestHandler_(kVerifyReceiptKind, endpoint),
      revokeRequestHandler_(endpoint),
      triggersFacade_(std::move(triggersFacade)) {}

engine::Task<IntentVerificationResult> PurchaseVerifier::VerifyIntent(std::string intentJwt,
                                                                      std::optional<std::string> configRef) {
  return signedIntentRequestHandler_.VerifyIntent(std::move(intentJwt), std::move(configRef));
}

engine::Task<> PurchaseVerifier::RevokeStoreProduct(std::string storeProductId) {
  return revokeRequestHandler_.RevokeStoreProduct(std::move(storeProductId));
}

engine::Task<ReceiptVerificationActionResult> PurchaseVerifier::VerifyReceipt(std::string receipt) {
  return verifyReceiptRequestHandler_.Check(std::move(receipt));
}

// The claim travels as a trigger, so no result comes back to the caller.
void PurchaseVerifier::ClaimProduct(std::uint32_t catalogProductId) {
  triggersFacade_->SendTrigger(CatalogProductClaimTrigger(catalogProductId));
}

PurchasingCommunicationModule::PurchasingCommunicationModule(
    const PaymentsEndpoint& endpoint, std::shared_ptr<ITriggersFacade> triggersFacade,
    DistributorList<InitResponseWithRequest>& initResponseDistributors)
    : purchaseVerifier_(std::make_shared<::Calmorren::LiveOps::PurchaseVerifier>(endpoint, std::move(triggersFacade))),
      rewardsConsumer_(std::make_shared<::Calmorren::LiveOps::RewardsConsumer>(endpoint)),
      nonConsumables_(std::make_shared<::Calmorren::LiveOps::NonConsumables>(endpoint)) {
  // The list takes the rewards distributor before the non-consumables one.
  initResponseDistributors.push_back(std::make_shared<UnconsumedRewardsDistributor>(rewardsConsumer_));
  initResponseDistributors.push_back(std::make_shared<NonConsumablesDistributor>(nonConsumables_));
}

}  // namespace Calmorren::LiveOps
