/*
 * Checks how a popup's offer is bought and how the caller learns the outcome. The provider reads
 * the offer, passes the purchase through the real facade to the recording flow, and returns a task
 * that waits on the facade's events. The task ends when an event names the offer's current store
 * product, or when a failure names no product at all. A test therefore starts the purchase first
 * and raises the event afterwards.
 */
#include "shop/purchasing/live_ops_purchasing_provider.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "host_purchasing_doubles.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "shop/purchasing/host_purchasing_manager.h"
#include "shop/purchasing/live_ops_purchasing_composer.h"

namespace Calmorren::Purchasing {
namespace {

using namespace testing;

// The other fields keep their defaults, since an outcome is matched to its purchase by the store
// product id.
shop::StoreProduct Product(const std::string& storeProductId) {
  shop::StoreProduct product;
  product.StoreProductId = storeProductId;
  return product;
}

// Popup purchases through the real facade over a recording purchase flow.
class LiveOpsPurchasingProviderTest : public ::testing::Test {
 protected:
  engine::LogCapture log;
  std::shared_ptr<RecordingPurchaseFlow> flow = std::make_shared<RecordingPurchaseFlow>();
  // The catalogue and picture doubles are needed just to build the facade; no test here fetches a
  // catalogue, so no handle to them is kept.
  std::shared_ptr<Host::Purchasing::PurchasingManager> facade = std::make_shared<Host::Purchasing::PurchasingManager>(
      flow, std::make_shared<ScriptedCatalogProvider>(), std::make_shared<RecordingTextureProvider>());
  LiveOpsPurchasingProvider provider{facade};
};

TEST_F(LiveOpsPurchasingProviderTest, APurchaseWaitsThroughOtherProductsOutcomesAndEndsOnItsOwn) {
  const struct {
    const char* name;
    std::function<void(RecordingPurchaseFlow&)> outcome;
    bool bought;
  } cases[] = {
      {"bought", [](RecordingPurchaseFlow& f) { f.succeeded.Raise(Product("coins.small")); }, true},
      {"failed", [](RecordingPurchaseFlow& f) { f.failed.Raise(Product("coins.small"), FailureReason::UserCancelled); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flow does not know coins.small, so it is registered first. That completes at once here,
    // so the purchase is already recorded when the call returns.
    const auto purchase = provider.MakePurchase(StoreOffer(11, "coins.small", 0.99));
    ASSERT_EQ(flow->purchases.size(), 1u);
    EXPECT_EQ(flow->purchases[0].storeProductId, "coins.small");
    EXPECT_EQ(flow->purchases[0].catalogProductId, std::nullopt) << "a popup's offer has no catalogue slot";

    // A success and a failure of another product must both pass by: the task stays pending and
    // keeps its one handler on each event.
    flow->succeeded.Raise(Product("coins.large"));
    flow->failed.Raise(Product("coins.large"), FailureReason::PaymentDeclined);
    EXPECT_FALSE(purchase.IsCompleted());
    EXPECT_EQ(flow->succeeded.HandlerCount(), 1u);
    EXPECT_EQ(flow->failed.HandlerCount(), 1u);

    c.outcome(*flow);
    ASSERT_TRUE(purchase.IsCompletedSuccessfully());
    EXPECT_EQ(purchase.Result(), c.bought);
    // Both handlers have to go, not just the one that fired; one left behind would still be called
    // for the outcomes of later purchases.
    EXPECT_TRUE(flow->succeeded.Empty());
    EXPECT_TRUE(flow->failed.Empty());
    // The next round expects exactly one recorded purchase.
    flow->purchases.clear();
  }
}

// A popup may sell before the shop ever opened, while the store knows no
// product: the offer's product is registered first, then bought; a product
// the store knows is bought at once.
TEST_F(LiveOpsPurchasingProviderTest, AProductTheStoreDoesNotKnowYetIsRegisteredBeforeItIsBought) {
  const auto unknown = provider.MakePurchase(StoreOffer(11, "coins.small", 0.99));
  EXPECT_EQ(flow->registrations, std::vector<std::vector<std::string>>{{"coins.small"}});
  ASSERT_EQ(flow->purchases.size(), 1u);
  const auto known = provider.MakePurchase(StoreOffer(12, "known", 4.99));
  // Still 1: known has metadata in the flow, so its purchase goes ahead without another
  // registration.
  EXPECT_EQ(flow->registrations.size(), 1u);
  EXPECT_EQ(flow->purchases.size(), 2u);
  // Both purchases are waiting at this point, and each ends on the event that carries its own id.
  flow->succeeded.Raise(Product("coins.small"));
  flow->succeeded.Raise(Product("known"));
  EXPECT_TRUE(unknown.Result());
  EXPECT_TRUE(known.Result());
}

TEST_F(LiveOpsPurchasingProviderTest, AnOfferOnAPriceCutIsMatchedByTheReducedStoreProduct) {
  const auto purchase = provider.MakePurchase(WithPriceCut(StoreOffer(13, "coins.large", 9.99), "coins.large.sale", 6.99));
  ASSERT_EQ(flow->purchases.size(), 1u);
  EXPECT_EQ(flow->purchases[0].storeProductId, "coins.large.sale");
  // The flow was asked for coins.large.sale, so an outcome of the regular product is not this
  // purchase's and must leave it pending.
  flow->succeeded.Raise(Product("coins.large"));
  EXPECT_FALSE(purchase.IsCompleted());
  flow->succeeded.Raise(Product("coins.large.sale"));
  ASSERT_TRUE(purchase.IsCompletedSuccessfully());
  EXPECT_TRUE(purchase.Result());
}

TEST_F(LiveOpsPurchasingProviderTest, AFailureWithoutProductEndsEveryWaitingPurchaseAsFailed) {
  const auto first = provider.MakePurchase(StoreOffer(11, "coins.small", 0.99));
  const auto second = provider.MakePurchase(StoreOffer(12, "coins.medium", 4.99));
  // Without a product the failure cannot be matched to one purchase, so it ends them all.
  // Otherwise the purchase it was meant for could wait for an event that does not come.
  flow->failed.Raise(std::nullopt, FailureReason::DuplicateIntent);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_FALSE(first.Result());
  EXPECT_FALSE(second.Result());
  EXPECT_TRUE(flow->failed.Empty());
}

TEST_F(LiveOpsPurchasingProviderTest, TwoPurchasesOfOneProductBothEndOnItsFirstOutcome) {
  const auto first = provider.MakePurchase(StoreOffer(11, "coins.small", 0.99));
  const auto second = provider.MakePurchase(StoreOffer(11, "coins.small", 0.99));
  // One event ends both tasks: purchases are told apart by store product id alone, and here the
  // two ids are equal.
  flow->succeeded.Raise(Product("coins.small"));
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
}

TEST_F(LiveOpsPurchasingProviderTest, AnOfferThatCannotBeMatchedIsRefusedWithoutBuying) {
  LiveOps::ShopOffer noPrice = StoreOffer(11, "coins.small", 0.99);
  // The store product id is part of the price, so without a price there is no id to match an
  // outcome with.
  noPrice.price.reset();
  const struct {
    const char* name;
    // Kept as JSON because the last case, an array, could not be expressed as a ShopOffer.
    Serialization::Json offer;
  } cases[] = {
      {"no price", Serialization::ToJson(noPrice)},
      {"no store product", Serialization::ToJson(StoreOffer(11, "", 0.99))},
      {"not an offer", Serialization::Json::array({1, 2})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto purchase = provider.MakePurchase(c.offer);
    // A refusal is a finished task with a false result, even for JSON that is not an offer, so the
    // caller has no exception to handle.
    ASSERT_TRUE(purchase.IsCompletedSuccessfully());
    EXPECT_FALSE(purchase.Result());
  }
  EXPECT_TRUE(flow->purchases.empty());
  // A handler left after a refusal would have no product to wait for.
  EXPECT_TRUE(flow->succeeded.Empty());
}

TEST_F(LiveOpsPurchasingProviderTest, AnOfferAsTheServerWritesItIsBought) {
  const auto purchase = provider.MakePurchase(Serialization::Json::parse(R"({"product_id": 21,
    "price_type": "store_product", "price": {"store_product_id": "glimo.bundle.starter", "value": 1.99},
    "intent_jwt": "popup-intent"})"));
  ASSERT_EQ(flow->purchases.size(), 1u);
  // The numeric product id 21 becomes text. A popup gives no catalogue id, and an offer without an
  // item product gives an empty type.
  EXPECT_EQ(flow->purchases[0], (PurchaseRequest{"21", "glimo.bundle.starter", std::nullopt, "popup-intent", 1.99, ""}));
  flow->succeeded.Raise(Product("glimo.bundle.starter"));
  EXPECT_TRUE(purchase.Result());
}

TEST_F(LiveOpsPurchasingProviderTest, StoreMetadataIsPassedOnAsTheLiveOpsRecord) {
  const auto known = provider.GetStoreProductMetadata("known");
  ASSERT_TRUE(known.has_value());
  EXPECT_EQ(known->LocalizedPriceString, "$4.99");
  EXPECT_EQ(known->LocalizedPrice, 4.99);
  EXPECT_EQ(known->IsoCurrencyCode, "USD");
  // An unknown product yields no record at all, not one with a blank price.
  EXPECT_FALSE(provider.GetStoreProductMetadata("unknown").has_value());
}

TEST_F(LiveOpsPurchasingProviderTest, TheComposerHandsTheDelegateAProviderOverTheFacade) {
  Logging::LoggerFactory loggers;
  LiveOps::LiveOpsProcessDelegate processDelegate(loggers);
  // Until a provider is set, the delegate logs a message and answers with nothing instead of
  // failing.
  EXPECT_FALSE(processDelegate.GetStoreProductMetadata("known").has_value());
  ASSERT_TRUE(log.Contains("Purchasing provider is not set."));
  // Cleared so that the last check sees just what is logged once the composer exists.
  log.Clear();
  // Constructing it is what gives the delegate its provider. It stays in scope while the delegate
  // is used below.
  const LiveOpsPurchasingComposer composer(processDelegate, facade);
  EXPECT_EQ(processDelegate.GetStoreProductMetadata("known")->LocalizedPriceString, "$4.99");
  // Covers the whole way: the delegate hands the JSON offer to the provider, which buys through
  // the facade, and the flow's event ends the task that the delegate returned.
  const auto purchase = processDelegate.MakePurchase(Serialization::ToJson(StoreOffer(11, "coins.small", 0.99)));
  flow->succeeded.Raise(Product("coins.small"));
  EXPECT_TRUE(purchase.Result());
  EXPECT_FALSE(log.Contains("Purchasing provider is not set."));
}

}  // namespace
}  // namespace Calmorren::Purchasing
