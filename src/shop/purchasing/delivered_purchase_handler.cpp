/*
 * Takes a delivered purchase through a fixed order: mark the transaction as being checked, ask the
 * server, hand over rewards, run the caller's step, wait for the disk and confirm to the store. A
 * purchase left pending stops after the caller's step.
 */
#include "shop/purchasing/delivered_purchase_handler.h"

#include "engine/async/awaitables.h"
#include "engine/prefs/file_saver.h"

namespace Calmorren::Purchasing {

engine::Task<Delivered> DeliveredPurchaseHandler::OnPurchaseDelivered(shop::StoreProduct product, Answered answered) {
  // Copied shared pointers keep the services alive across the waits, even if the handler is
  // destroyed meanwhile.
  const Services services = services_;
  const bool restoring = services.restorer->EnsureRestoration(product);
  services.rewardsManager->CheckingTransaction(product.TransactionId);
  const LiveOps::ReceiptVerificationActionResult result =
      restoring ? co_await services.restorer->Restore(product)
                : co_await services.verifier->VerifyReceipt(product.Receipt);
  // Pending is the starting point, so an answer that is neither accepted nor refused keeps it,
  // along with the server's error.
  Delivered delivered{DeliveryOutcome::LeftPending, restoring, false, result.Error};
  if (result.Successful) {
    delivered = {DeliveryOutcome::Confirmed, restoring, result.Verification && result.Verification->Sandbox,
                 std::nullopt};
    if (result.Verification)
      for (const shop::UserReward& reward : result.Verification->Rewards)
        services.rewardsManager->AddReward(reward, product.TransactionId);
    if (!restoring && product.Type == shop::StoreProductType::NonConsumable)
      services.restorer->SavePurchasedNonConsumable(product.StoreProductId);
  } else if (result.Refused) {
    delivered.outcome = DeliveryOutcome::Refused;
  }
  if (delivered.outcome != DeliveryOutcome::LeftPending)
    services.rewardsManager->TransactionChecked(product.TransactionId);
  if (answered) co_await answered(product, delivered);
  if (delivered.outcome == DeliveryOutcome::LeftPending) co_return delivered;
  // Marked after the caller's step, so the wait covers the saves made there too.
  const engine::FileSaver::Mark kept = engine::Saver().Marked();
  co_await engine::WaitUntil([kept] { return engine::Saver().Written(kept); });
  services.store->ConfirmPendingPurchase(product);
  co_return delivered;
}

}  // namespace Calmorren::Purchasing
