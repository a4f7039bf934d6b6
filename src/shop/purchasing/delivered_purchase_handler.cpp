#include "shop/purchasing/delivered_purchase_handler.h"

namespace Calmorren::Purchasing {

engine::Task<Delivered> DeliveredPurchaseHandler::OnPurchaseDelivered(shop::StoreProduct product) {
  const Services services = services_;
  const bool restoring = services.restorer->EnsureRestoration(product);
  const LiveOps::ReceiptVerificationActionResult result =
      restoring ? co_await services.restorer->Restore(product)
                : co_await services.verifier->VerifyReceipt(product.Receipt);
  if (!result.Successful) co_return Delivered{DeliveryOutcome::LeftPending, restoring, false, result.Error};
  if (result.Verification)
    for (const shop::UserReward& reward : result.Verification->Rewards)
      services.rewardsManager->AddReward(reward, product.TransactionId);
  if (!restoring && product.Type == shop::StoreProductType::NonConsumable)
    services.restorer->SavePurchasedNonConsumable(product.StoreProductId);
  services.store->ConfirmPendingPurchase(product);
  co_return Delivered{DeliveryOutcome::Confirmed, restoring, result.Verification && result.Verification->Sandbox,
                      std::nullopt};
}

}  // namespace Calmorren::Purchasing
