/*
 * Exercises the purchasing facade over recording doubles of the purchase flow, the catalogue
 * source and the picture source. A fetch is a chain: the catalogue answer arrives, its store
 * products are registered with the flow, its pictures are asked for, and the caller's task carries
 * the catalogue on. Purchases, ownership and availability are answered from the flow, with the
 * facade working out which store product and price an offer currently has. Unless a catalogue is
 * held, all of it completes inside the call, so no loop is needed.
 */
#include "shop/purchasing/host_purchasing_manager.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "host_purchasing_doubles.h"

namespace Calmorren::Host::Purchasing {
namespace {

using ::Calmorren::Purchasing::PurchaseRequest;
using ::Calmorren::Purchasing::ShopConfigurationResponse;
using namespace ::Calmorren::Purchasing::testing;

// A catalogue as the server writes it: two sections, store-priced offers
// (one on a price cut) and one priced in coins.
std::shared_ptr<const LiveOps::Shop> Catalogue(const char* text) {
  // Filled while it is mutable, then handed out as a pointer to const, so tests cannot alter a
  // catalogue they share with the facade.
  auto shop = std::make_shared<LiveOps::Shop>();
  Serialization::FromJson(Serialization::Json::parse(text), *shop);
  return shop;
}

// Store products are named four times but only three differ: bundle prices items 1 and 4, item 2
// brings coins and coins.sale, and item 3 names none because it costs 900 in game currency.
constexpr const char* kStoreCatalogue = R"({"id": 3, "sections": {
  "bundles": {"items": [
    {"catalog_product_id": 1, "offer": {"product_id": 1, "price_type": "store_product",
      "price": {"store_product_id": "bundle", "value": 4.99}}},
    {"catalog_product_id": 2, "offer": {"product_id": 2, "price_type": "store_product",
      "price": {"store_product_id": "coins", "value": 9.99},
      "sale": {"sale_type": "price_cut", "discount": 30, "price": {"store_product_id": "coins.sale", "value": 6.99}}}}]},
  "play_on": {"items": [
    {"catalog_product_id": 3, "offer": {"product_id": 3, "price_type": "in_game_currency", "price": {"value": 900}}},
    {"catalog_product_id": 4, "offer": {"product_id": 4, "price_type": "store_product",
      "price": {"store_product_id": "bundle", "value": 4.99}}}]}}})";

// Neither item names a store product: item 7 is priced in game currency and item 8 has no offer at
// all.
constexpr const char* kCoinsOnlyCatalogue = R"({"id": 4, "sections": {
  "play_on": {"items": [
    {"catalog_product_id": 7, "offer": {"product_id": 7, "price_type": "in_game_currency", "price": {"value": 900}}},
    {"catalog_product_id": 8}]}}})";

class HostPurchasingManagerTest : public ::testing::Test {
 protected:
  engine::LogCapture log;
  std::shared_ptr<RecordingPurchaseFlow> flow = std::make_shared<RecordingPurchaseFlow>();
  std::shared_ptr<ScriptedCatalogProvider> catalogue = std::make_shared<ScriptedCatalogProvider>();
  std::shared_ptr<RecordingTextureProvider> images = std::make_shared<RecordingTextureProvider>();
  // Built from the three doubles above, so it has to be declared after them.
  PurchasingManager facade{flow, catalogue, images};
};

TEST_F(HostPurchasingManagerTest, AFetchedCatalogueRegistersItsStoreProductsOnceEachAndPrefetchesEveryImage) {
  catalogue->answer = ShopConfigurationResponse{{Catalogue(kStoreCatalogue), true}};
  const auto fetched = facade.FetchCatalog();
  ASSERT_TRUE(fetched.IsCompletedSuccessfully());
  EXPECT_TRUE(fetched.Result().RequestWasSuccessful);
  EXPECT_EQ(fetched.Result().shop->id, 3);
  // A single call with each id once. The reduced product is registered beside the regular one,
  // since a purchase during the price cut asks for coins.sale.
  EXPECT_EQ(flow->registrations, (std::vector<std::vector<std::string>>{{"bundle", "coins", "coins.sale"}}));
  // Item 3 is included: whether a picture is fetched does not depend on how the item is priced.
  EXPECT_EQ(images->asked, (std::vector<std::uint32_t>{1, 2, 3, 4})) << "every item, in section order";
}

TEST_F(HostPurchasingManagerTest, ACatalogueWithoutStorePricesSkipsTheStoreButPrefetchesItsImages) {
  catalogue->answer = ShopConfigurationResponse{{Catalogue(kCoinsOnlyCatalogue), true}};
  const auto fetched = facade.FetchCatalog();
  ASSERT_TRUE(fetched.IsCompletedSuccessfully());
  EXPECT_TRUE(fetched.Result().RequestWasSuccessful);
  // With no ids to register the flow is not called at all, rather than called with an empty list.
  EXPECT_TRUE(flow->registrations.empty());
  // Item 8 shows that an item without an offer still gets its picture.
  EXPECT_EQ(images->asked, (std::vector<std::uint32_t>{7, 8}));
}

TEST_F(HostPurchasingManagerTest, AFetchWithoutASuccessfulCatalogueTouchesNeitherStoreNorImages) {
  // Success needs an answer, its success flag and a catalogue; each case lacks exactly one of the
  // three.
  const struct {
    const char* name;
    std::optional<ShopConfigurationResponse> answer;
  } cases[] = {
      {"no answer", std::nullopt},
      {"a catalogue marked unsuccessful", ShopConfigurationResponse{{Catalogue(kStoreCatalogue), false}}},
      {"success without a catalogue", ShopConfigurationResponse{{nullptr, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    catalogue->answer = c.answer;
    const auto fetched = facade.FetchCatalog();
    // The task itself succeeds every time: callers learn of a failed fetch from
    // RequestWasSuccessful, not from an exception.
    ASSERT_TRUE(fetched.IsCompletedSuccessfully());
    EXPECT_FALSE(fetched.Result().RequestWasSuccessful);
    // The second case does bring a catalogue, and it is dropped, so an unsuccessful result carries
    // no shop.
    EXPECT_EQ(fetched.Result().shop, nullptr);
  }
  // The doubles gather their records over all the cases, so a stray call in any one of them would
  // show here.
  EXPECT_TRUE(flow->registrations.empty());
  EXPECT_TRUE(images->asked.empty());
}

TEST_F(HostPurchasingManagerTest, OverlappingFetchesShareOneChainAndALaterFetchStartsANewOne) {
  catalogue->answer = ShopConfigurationResponse{{Catalogue(kStoreCatalogue), true}};
  // Holding keeps the first chain open, so the second call really overlaps it; without the hold
  // the first would be over before the second began.
  catalogue->hold = true;
  const auto first = facade.FetchCatalog();
  const auto second = facade.FetchCatalog();
  EXPECT_EQ(catalogue->fetches, 1);
  catalogue->Release();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  // Compares pointers: both callers receive the same catalogue object, not two equal ones.
  EXPECT_EQ(second.Result().shop, first.Result().shop);
  EXPECT_EQ(flow->registrations.size(), 1u) << "the store is initialised once for both";
  EXPECT_EQ(images->asked.size(), 4u) << "each picture is fetched once for both";

  // The hold is still on, so this fetch needs a release of its own. A count of 2 shows that a
  // finished chain is not served again from memory.
  const auto later = facade.FetchCatalog();
  EXPECT_EQ(catalogue->fetches, 2);
  catalogue->Release();
  EXPECT_TRUE(later.IsCompletedSuccessfully());
}

TEST_F(HostPurchasingManagerTest, APurchaseIsStartedWithTheCurrentPriceAndTheFirstContentLinesType) {
  LiveOps::ShopOffer plain = StoreOffer(12, "coins.medium", 4.99);
  // Two content lines with different types, so the expected coins can come from the first line
  // alone.
  plain.itemProduct = LiveOps::ItemProduct{};
  plain.itemProduct->itemContent = std::vector<LiveOps::CachedItemContent>(2);
  (*plain.itemProduct->itemContent)[0].itemType = "coins";
  (*plain.itemProduct->itemContent)[1].itemType = "undo";
  // The copies are taken once plain is complete, so each differs from it in one point: a product
  // without lines, or no product. Both must give an empty type instead of reading a first line
  // that is not there.
  LiveOps::ShopOffer emptyContent = plain;
  emptyContent.itemProduct->itemContent->clear();
  LiveOps::ShopOffer noProduct = plain;
  noProduct.itemProduct.reset();
  // The expected request carries the numeric product id 12 as text. With the price cut running,
  // the store product and the price both change, to coins.medium.sale and 2.99, while the product
  // id, intent and type stay as they were.
  const struct {
    const char* name;
    LiveOps::ShopOffer offer;
    std::optional<std::uint32_t> catalogProductId;
    PurchaseRequest expected;
  } cases[] = {
      {"regular price", plain, 112, {"12", "coins.medium", 112, "intent-12", 4.99, "coins"}},
      {"price cut", WithPriceCut(plain, "coins.medium.sale", 2.99), 112,
       {"12", "coins.medium.sale", 112, "intent-12", 2.99, "coins"}},
      {"no content lines", emptyContent, std::nullopt, {"12", "coins.medium", std::nullopt, "intent-12", 4.99, ""}},
      {"no product", noProduct, std::nullopt, {"12", "coins.medium", std::nullopt, "intent-12", 4.99, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flow is shared by the cases, so its list is emptied to make entry 0 the request of this
    // case.
    flow->purchases.clear();
    facade.InitiatePurchase(c.offer, c.catalogProductId);
    ASSERT_EQ(flow->purchases.size(), 1u);
    EXPECT_EQ(flow->purchases[0], c.expected);
  }
}

TEST_F(HostPurchasingManagerTest, AnItemIsOwnedWhenItsRegularOrItsReducedStoreProductIs) {
  LiveOps::ShopItem regular;
  regular.shopOffer = StoreOffer(1, "no_ads", 2.99);
  LiveOps::ShopItem onSale;
  // Differs from the item above in the running cut alone. Owning just no_ads.sale therefore counts
  // for this item and not for the regular one.
  onSale.shopOffer = WithPriceCut(StoreOffer(1, "no_ads", 2.99), "no_ads.sale", 1.99);
  // The last case has an item without an offer: it is not owned, even though the owned list is not
  // empty.
  const struct {
    const char* name;
    std::vector<std::string> owned;
    LiveOps::ShopItem item;
    bool expected;
  } cases[] = {
      {"regular owned", {"no_ads"}, regular, true},
      {"nothing owned", {}, onSale, false},
      {"only the reduced product owned", {"no_ads.sale"}, onSale, true},
      {"the reduced product of another offer owned", {"no_ads.sale"}, regular, false},
      {"no offer", {"no_ads"}, LiveOps::ShopItem{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    flow->owned = c.owned;
    EXPECT_EQ(facade.IsOwnedNonConsumable(c.item), c.expected);
  }
}

TEST_F(HostPurchasingManagerTest, AStoreProductIsAvailableOnlyOnceTheStoreIsAndKnowsIt) {
  EXPECT_TRUE(facade.IsStoreProductAvailable("known"));
  EXPECT_FALSE(facade.IsStoreProductAvailable("unknown"));
  // The flow double still returns metadata for this product, so the answer can turn false only
  // through the availability flag.
  flow->available = false;
  EXPECT_FALSE(facade.IsStoreProductAvailable("known"));
}

TEST_F(HostPurchasingManagerTest, ThePublicAssetFetchCompletesAtOnceWithoutDownloads) {
  EXPECT_TRUE(facade.FetchAssetDependencies().IsCompletedSuccessfully());
  EXPECT_TRUE(images->asked.empty());
}

TEST_F(HostPurchasingManagerTest, TheFacadesEventsAreTheFlows) {
  int succeeded = 0;
  int failed = 0;
  // Handlers are attached through the facade while the events are raised on the flow, so a count
  // of 1 means that each event arrives exactly once.
  const auto onSuccess = facade.PurchaseSucceeded().Subscribe([&](const shop::StoreProduct&) { ++succeeded; });
  const auto onFailure = facade.PurchaseFailed().Subscribe(
      [&](const std::optional<shop::StoreProduct>&, ::Calmorren::Purchasing::FailureReason) { ++failed; });
  flow->succeeded.Raise(shop::StoreProduct{});
  flow->failed.Raise(std::nullopt, ::Calmorren::Purchasing::FailureReason::UserCancelled);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace Calmorren::Host::Purchasing
