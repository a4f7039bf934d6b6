/*
 * Tests the purchasing adapter on top of the desktop store, whose initialisations and purchases
 * are scripted. The adapter passes product ids to the store, reports availability, turns store
 * results into its own events, and sends an analytics event for the outcome of an initialisation.
 * Scripted outcomes apply to the next call, so a script has to be set before the call it is meant
 * for. Most answers arrive on the following loop frame, so the tests step the loop once between
 * asking and checking.
 */
#include "shop/purchasing/unity_platform_purchasing.h"

#include <gtest/gtest.h>

#include "purchasing_fixture.h"
#include "support/analytics_stub.h"

namespace Calmorren::Purchasing::testing {
namespace {

using platform::store::DesktopProductKind;

// Keeps just the event names, in the order sent, so a test can compare the whole sequence at once.
class EventNames final : public ::testing_support::AnalyticsStub {
 public:
  void SendEvent(Analytics::AnalyticsEvent& analyticsEvent) override { names.push_back(analyticsEvent.Name); }
  std::vector<std::string> names;
};

class UnityPlatformPurchasingTest : public PurchasingTest {
 protected:
  UnityPlatformPurchasingTest() {
    // With no automatic answer, the outcome of a purchase comes from the script a test sets. The
    // Info level is there for the log lines that the tests look for.
    store.SetAutomaticAnswer(std::nullopt);
    loggers.Settings().SetLogLevel(Logging::LogLevel::Info);
  }

  // Checks the state between call and answer as well: until the frame is stepped the adapter must
  // report itself unavailable, even if an earlier initialisation succeeded.
  bool InitializeAndWait(const std::vector<std::string>& ids) {
    auto task = adapter.Initialize(ids);
    EXPECT_FALSE(adapter.IsAvailable()) << "pending";
    loop.StepFrame(1.0 / 60.0);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // The adapter is built from the analytics stub and the store, so both are declared before it and
  // outlive it.
  EventNames analytics;
  // The store's own catalogue lists all three products as consumable. A non-consumable kind seen
  // later therefore comes from the adapter's list.
  platform::store::DesktopStore store{loop,
                                      {{"coins_small", DesktopProductKind::Consumable, "$1.99", "1.99", "USD"},
                                       {"no_ads", DesktopProductKind::Consumable, "$4.99", "4.99", "USD"},
                                       {"starter", DesktopProductKind::Consumable, "$2.99", "2.99", "USD"}},
                                      DataFile("DesktopStore/state.json"),
                                      "key"};
  UnityPlatformPurchasing adapter{loggers, analytics, store};
};

TEST_F(UnityPlatformPurchasingTest, IsAvailableOnlyAfterTheLatestInitialisationSucceeded) {
  EXPECT_FALSE(adapter.IsAvailable());
  adapter.SetNonConsumableStoreProductIds(std::vector<std::string>{"no_ads", "starter"});
  // An empty optional leaves the earlier list in place: no_ads and starter are still registered as
  // non-consumable below.
  adapter.SetNonConsumableStoreProductIds(std::nullopt);
  EXPECT_TRUE(InitializeAndWait({"coins_small", "no_ads"}));
  EXPECT_TRUE(adapter.IsAvailable());
  EXPECT_EQ(analytics.names, std::vector<std::string>{"IAP_Init_Success"});

  // Listed both ways: once, as non-consumable; a non-consumable the list
  // does not name is registered too.
  EXPECT_EQ(store.Product("coins_small")->kind, DesktopProductKind::Consumable);
  EXPECT_EQ(store.Product("no_ads")->kind, DesktopProductKind::NonConsumable);
  EXPECT_EQ(store.Product("starter")->kind, DesktopProductKind::NonConsumable);
  EXPECT_TRUE(log.Contains(R"(Product list: ("coins_small", "no_ads", "starter"))"));
  // The price text 4.99 from the store's catalogue comes out as a number, beside the localised
  // text and the currency.
  EXPECT_EQ(adapter.GetProductMetadata("no_ads"), (shop::StoreProductMetadata{"$4.99", "USD", 4.99}));
  EXPECT_FALSE(adapter.GetProductMetadata("unknown").has_value());

  EXPECT_TRUE(InitializeAndWait({"coins_small"})) << "a second initialisation is pending again first";
}

TEST_F(UnityPlatformPurchasingTest, FailedInitialisations) {
  // The flag true makes the store fail during the call itself, so the exception comes out of
  // Initialize and not out of its task.
  store.ScriptNextInitialization({platform::store::StoreInitFailure::NoProductsAvailable, true});
  try {
    // Forget discards the task, which this path is not expected to return.
    adapter.Initialize({"coins_small"}).Forget();
    ADD_FAILURE() << "a synchronous failure leaves Initialize";
  } catch (const NoProductsAvailableException& error) {
    EXPECT_STREQ(error.what(), "scripted failure") << "it carries the store's message";
  }
  EXPECT_FALSE(adapter.IsAvailable());

  const struct {
    platform::store::StoreInitFailure reason;
    const char* name;
  } asynchronous[] = {{platform::store::StoreInitFailure::AppNotKnown, "AppNotKnown"},
                      {platform::store::StoreInitFailure::PurchasingUnavailable, "PurchasingUnavailable"}};
  for (const auto& c : asynchronous) {
    SCOPED_TRACE(c.name);
    // With the flag false the failure arrives on a later frame. The caller has its task by then,
    // so it gets the result false instead of an exception.
    store.ScriptNextInitialization({c.reason, false});
    EXPECT_FALSE(InitializeAndWait({"coins_small"})) << "a later failure gives false";
    EXPECT_FALSE(adapter.IsAvailable());
    EXPECT_TRUE(log.Contains(std::string("The store initialisation failed: ") + c.name));
  }
  // One event for the failure that threw and one for each of the two later ones.
  EXPECT_EQ(analytics.names, std::vector<std::string>(3, "IAP_Init_Failed"));
}

TEST_F(UnityPlatformPurchasingTest, ADeliveredPurchaseStaysPendingUntilConfirmedAndFailuresNameTheProduct) {
  ASSERT_TRUE(InitializeAndWait({"coins_small"}));
  std::vector<shop::StoreProduct> processed;
  // The subscription is kept in a local for the whole test, and being declared after the list it
  // fills, it ends before that list does.
  auto onProcessed = adapter.PurchaseProcessed().Subscribe(
      [&processed](const shop::StoreProduct& product) { processed.push_back(product); });
  std::vector<std::pair<std::string, StorePurchaseFailureReason>> failed;
  auto onFailed = adapter.ProductPurchaseFailed().Subscribe(
      [&failed](const shop::StoreProduct& product, StorePurchaseFailureReason reason) {
        failed.emplace_back(product.StoreProductId, reason);
      });

  store.ScriptNextPurchase(platform::store::PurchaseScript::Buy);
  adapter.InitiatePurchase("coins_small");
  loop.StepFrame(1.0 / 60.0);
  ASSERT_EQ(processed.size(), 1u);
  EXPECT_EQ(processed[0].StoreProductId, "coins_small");
  EXPECT_EQ(processed[0].Type, shop::StoreProductType::Consumable);
  EXPECT_EQ(processed[0].Metadata.LocalizedPrice, 1.99);
  // The store still lists the purchase after it was delivered, so the adapter did not confirm it
  // by itself. An empty list would make at(0) throw.
  EXPECT_EQ(processed[0].Receipt, store.pending().at(0).receipt);
  EXPECT_EQ(processed[0].TransactionId, store.pending().at(0).transactionId) << "left pending";
  // Confirming is the caller's step. It takes the delivered product and removes the purchase from
  // the store's pending list.
  adapter.ConfirmPendingPurchase(processed[0]);
  EXPECT_TRUE(store.pending().empty());

  store.ScriptNextPurchase(platform::store::PurchaseScript::UserCancelled);
  adapter.InitiatePurchase("coins_small");
  loop.StepFrame(1.0 / 60.0);
  // The cancelled purchase adds one failure carrying the product id; the earlier successful one
  // added none.
  EXPECT_EQ(failed, (std::vector<std::pair<std::string, StorePurchaseFailureReason>>{
                        {"coins_small", StorePurchaseFailureReason::UserCancelled}}));
  EXPECT_EQ(ToString(StorePurchaseFailureReason::UserCancelled), "UserCancelled");
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
