/*
 * Tells a restored delivery from a new purchase by the saved last purchase, and keeps the owned
 * ids in a saved record with a memory copy filled on first read. Restore asks the server first and
 * records the id only on success.
 */
#include "shop/purchasing/non_consumable_restorer.h"

namespace Calmorren::Purchasing {

bool NonConsumableRestorer::EnsureRestoration(const shop::StoreProduct& product) {
  // A load without a result leaves started empty, which differs from any id. With "a" saved, a
  // delivery of "a" not marked restored gives false, one of "b" true.
  const std::optional<std::string> started =
      dataSource_->Load().Result.value_or(PurchasingData{})._purchasingStoreProductId;
  return product.Restored || started != product.StoreProductId;
}

engine::Task<LiveOps::RestoreNonConsumablesActionResult> NonConsumableRestorer::Restore(
    const shop::StoreProduct& product) {
  // Copied before the wait, as the referenced product may be gone when the coroutine resumes.
  const std::string storeProductId = product.StoreProductId;
  const auto restore = purchasingAccessPoint_->NonConsumables()->RestoreNonConsumables(product.Receipt);
  auto result = co_await restore;
  if (result.Successful) SavePurchasedNonConsumable(storeProductId);
  co_return result;
}

void NonConsumableRestorer::SavePurchasedNonConsumable(const std::string& storeProductId) {
  NonConsumablesData data = nonConsumablesDataSource_->Load().Result.value_or(NonConsumablesData{});
  data._ownedStoreProductIds.push_back(storeProductId);
  (void)nonConsumablesDataSource_->Save(data);
  // An unfilled copy is left alone: starting it with this one id would hide the saved ones from
  // GetOwnedStoreProductIds.
  if (cachedOwnedStoreProductIds_) cachedOwnedStoreProductIds_->push_back(storeProductId);
}

const std::vector<std::string>& NonConsumableRestorer::GetOwnedStoreProductIds() {
  if (!cachedOwnedStoreProductIds_)
    cachedOwnedStoreProductIds_ =
        nonConsumablesDataSource_->Load().Result.value_or(NonConsumablesData{})._ownedStoreProductIds;
  return *cachedOwnedStoreProductIds_;
}

}  // namespace Calmorren::Purchasing
