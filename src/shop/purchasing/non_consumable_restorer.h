#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/data_source.h"
#include "shop/api/store_product.h"
#include "shop/purchasing/purchasing_access_point.h"
#include "shop/purchasing/purchasing_data.h"

namespace Calmorren::Purchasing {

// Tells re-delivered purchases apart, restores them on the server and
// keeps the owned non-consumables (a list that only grows).
class INonConsumableRestorer {
 public:
  virtual ~INonConsumableRestorer() = default;
  // True when the store marked the purchase restored, or it is not the one
  // last started (no purchase started counts as another).
  virtual bool EnsureRestoration(const shop::StoreProduct& product) = 0;
  // The server's restore of the receipt; a successful one records the
  // product as owned, whatever its type.
  virtual engine::Task<LiveOps::RestoreNonConsumablesActionResult> Restore(const shop::StoreProduct& product) = 0;
  virtual void SavePurchasedNonConsumable(const std::string& storeProductId) = 0;
  [[nodiscard]] virtual const std::vector<std::string>& GetOwnedStoreProductIds() = 0;
};

class NonConsumableRestorer final : public INonConsumableRestorer {
 public:
  NonConsumableRestorer(std::shared_ptr<Data::IMutableDataSource<PurchasingData>> dataSource,
                        std::shared_ptr<IPurchasingAccessPoint> purchasingAccessPoint,
                        std::shared_ptr<Data::IMutableDataSource<NonConsumablesData>> nonConsumablesDataSource)
      : dataSource_(std::move(dataSource)),
        purchasingAccessPoint_(std::move(purchasingAccessPoint)),
        nonConsumablesDataSource_(std::move(nonConsumablesDataSource)) {}

  bool EnsureRestoration(const shop::StoreProduct& product) override;
  engine::Task<LiveOps::RestoreNonConsumablesActionResult> Restore(const shop::StoreProduct& product) override;
  void SavePurchasedNonConsumable(const std::string& storeProductId) override;
  [[nodiscard]] const std::vector<std::string>& GetOwnedStoreProductIds() override;

 private:
  std::shared_ptr<Data::IMutableDataSource<PurchasingData>> dataSource_;
  std::shared_ptr<IPurchasingAccessPoint> purchasingAccessPoint_;
  std::shared_ptr<Data::IMutableDataSource<NonConsumablesData>> nonConsumablesDataSource_;
  std::optional<std::vector<std::string>> cachedOwnedStoreProductIds_;
};

}  // namespace Calmorren::Purchasing
