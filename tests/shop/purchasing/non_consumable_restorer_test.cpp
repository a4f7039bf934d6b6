/*
 * Checks how the restorer chooses between restoring and verifying a purchase, and how it records
 * owned products. The fixture and the restorer share two persistent data sources, one for the
 * purchase last started and one for the owned ids, so a test can prepare or read the state the
 * restorer works on.
 */
#include "shop/purchasing/non_consumable_restorer.h"

#include "foundation/persistent_data_source.h"
#include "purchasing_fixture.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing::testing {
namespace {

class NonConsumableRestorerTest : public PurchasingTest {
 protected:
  NonConsumableRestorer& Restorer() {
    // Built on first use and then kept, so a test that calls this repeatedly works with one
    // restorer and whatever it holds in memory.
    if (!restorer_) restorer_ = std::make_unique<NonConsumableRestorer>(purchasing, accessPoint, nonConsumables);
    return *restorer_;
  }
  void StartPurchaseOf(const std::string& storeProductId) {
    PurchasingData data;
    data._purchasingStoreProductId = storeProductId;
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_FALSE(purchasing->Save(data).IsError());
  }
  std::vector<std::string> OwnedOnDisk() {
    // A load without a result counts as owning nothing.
    return nonConsumables->Load().Result.value_or(NonConsumablesData{})._ownedStoreProductIds;
  }

  std::shared_ptr<Data::PersistentDataSource<PurchasingData>> purchasing =
      std::make_shared<Data::PersistentDataSource<PurchasingData>>(PurchasingConstants::PurchasingDataPath,
                                                                   PurchasingData{});
  std::shared_ptr<Data::PersistentDataSource<NonConsumablesData>> nonConsumables =
      std::make_shared<Data::PersistentDataSource<NonConsumablesData>>(PurchasingConstants::NonConsumablesDataPath,
                                                                       NonConsumablesData{});
  std::unique_ptr<NonConsumableRestorer> restorer_;
};

TEST_F(NonConsumableRestorerTest, APurchaseTakesTheRestorePathUnlessItIsTheOneLastStartedAndNotMarkedRestored) {
  const struct {
    const char* name;
    std::optional<std::string> started;
    bool restoredFlag;
    bool restores;
  } cases[] = {
      {"the purchase started", "a", false, false},
      {"another product", "b", false, true},
      {"no purchase started", std::nullopt, false, true},
      {"marked restored", "a", true, true},
  };
  for (const auto& c : cases) {
    // Clears the product the previous case saved; otherwise "no purchase started" would still find
    // "b". The restorer from the first case is reused, so it has to notice saves made after it was
    // built.
    ASSERT_FALSE(purchasing->Save(std::nullopt).IsError());
    if (c.started) StartPurchaseOf(*c.started);
    shop::StoreProduct product;
    product.StoreProductId = "a";
    product.Restored = c.restoredFlag;
    EXPECT_EQ(Restorer().EnsureRestoration(product), c.restores) << c.name;
  }
}

TEST_F(NonConsumableRestorerTest, ASuccessfulRestoreRecordsTheProductAsOwnedWhateverItsType) {
  shop::StoreProduct consumable{"glimo.coins.small", "", shop::StoreProductType::Consumable, "txn-1", "receipt-1"};
  const auto restored = Restorer().Restore(consumable);
  // The task is already complete on return, so the result can be read without stepping a loop.
  ASSERT_TRUE(restored.IsCompleted());
  EXPECT_TRUE(restored.Result().Successful);
  EXPECT_EQ(accessPoint->nonConsumables->receipts, std::vector<std::string>{"receipt-1"});
  EXPECT_EQ(OwnedOnDisk(), std::vector<std::string>{"glimo.coins.small"});

  // A default result is an unsuccessful one: the second product must not join the owned list,
  // which keeps its single entry.
  accessPoint->nonConsumables->restoreResult = {};
  EXPECT_FALSE(Restorer().Restore({"glimo.other", "", {}, "txn-2", "receipt-2"}).Result().Successful);
  EXPECT_EQ(OwnedOnDisk(), std::vector<std::string>{"glimo.coins.small"});
}

TEST_F(NonConsumableRestorerTest, AnIdSavedTwiceIsListedTwiceInTheFileAndInMemory) {
  Restorer().SavePurchasedNonConsumable("glimo.no_ads");
  // Reading between the two saves shows that the second one also reaches a list that was already
  // read once.
  EXPECT_EQ(Restorer().GetOwnedStoreProductIds(), std::vector<std::string>{"glimo.no_ads"});
  Restorer().SavePurchasedNonConsumable("glimo.no_ads");
  const std::vector<std::string> twice{"glimo.no_ads", "glimo.no_ads"};
  EXPECT_EQ(Restorer().GetOwnedStoreProductIds(), twice);
  EXPECT_EQ(OwnedOnDisk(), twice);
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
