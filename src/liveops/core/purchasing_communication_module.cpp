#include "liveops/core/purchasing_communication_module.h"

#include <functional>

#include "liveops/core/live_ops_triggers.h"

namespace Calmorren::LiveOps {
namespace {

// Hands each distributed init answer to `notify`.
class InitAnswerDistributor final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  explicit InitAnswerDistributor(std::function<void(const InitResponse&)> notify) : notify_(std::move(notify)) {}
  void Distribute(const InitResponseWithRequest& response) override { notify_(response.Response); }

 private:
  std::function<void(const InitResponse&)> notify_;
};

}  // namespace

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

void PurchaseVerifier::ClaimProduct(std::uint32_t catalogProductId) {
  triggersFacade_->SendTrigger(CatalogProductClaimTrigger(catalogProductId));
}

PurchasingCommunicationModule::PurchasingCommunicationModule(
    const PaymentsEndpoint& endpoint, std::shared_ptr<ITriggersFacade> triggersFacade,
    DistributorList<InitResponseWithRequest>& initResponseDistributors)
    : purchaseVerifier_(std::make_shared<::Calmorren::LiveOps::PurchaseVerifier>(endpoint, std::move(triggersFacade))),
      rewardsConsumer_(std::make_shared<::Calmorren::LiveOps::RewardsConsumer>(endpoint)),
      nonConsumables_(std::make_shared<::Calmorren::LiveOps::NonConsumables>(endpoint)) {
  // Weak: the init list outlives neither service, and holds no cycle.
  initResponseDistributors.push_back(std::make_shared<InitAnswerDistributor>(
      [consumer = std::weak_ptr(rewardsConsumer_)](const InitResponse& response) {
        if (const auto live = consumer.lock()) {
          if (response.unconsumedRewards) {
            live->Notify(ToShopRewards(response.unconsumedRewards));
          } else {
            live->Notify(std::nullopt);
          }
        }
      }));
  initResponseDistributors.push_back(
      std::make_shared<InitAnswerDistributor>([service = std::weak_ptr(nonConsumables_)](const InitResponse& response) {
        if (const auto live = service.lock())
          live->Notify(response.nonConsumables ? response.nonConsumables->storeIds : std::nullopt);
      }));
}

}  // namespace Calmorren::LiveOps
