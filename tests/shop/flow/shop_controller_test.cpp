/*
 * Runs ShopController against recording views and a scripted purchasing facade, and checks the
 * result code, the sections left on show and the journal the views write. Population tests arrange
 * the facade first, then call Populate; purchase tests start a purchase and raise its outcome by
 * hand. The doubles complete their tasks at once, so the tests read results straight after a call.
 * The exceptions are a fetch held back on purpose and a large catalogue, which needs a player loop
 * stepped frame by frame.
 */
#include "shop/flow/shop_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>

#include "engine/runtime/player_loop.h"
#include "shop/flow/shop_flow_fixture.h"
#include "shop/purchasing/store_failure_reasons.h"

namespace Calmorren::Shop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShopControllerTest : public ShopFlowTest {
 protected:
  // The controller gets raw pointers to the fixture's views and a reference to its tickable, so it
  // must not outlive the fixture. Only the population cases pass a filter; the other tests leave
  // it null.
  ShopController MakeController(std::shared_ptr<const ISectionFilter> filter = nullptr) {
    return ShopController(Views(), facade, *tickable, std::move(filter));
  }
  // Checks with EXPECT because gtest's ASSERT macros return void and cannot be used in a function
  // that returns a value. It suits populations that finish without a frame step or a held fetch;
  // others must keep the task themselves.
  Result PopulateNow(ShopController& controller, engine::CancellationToken token = {}) {
    const engine::Task<Result> task = controller.Populate(token);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
};

// One way a population can end: arrange changes the facade before the controller is made, and code
// is the expected result. A null status means that no status entry at all may appear.
struct PopulationCase {
  const char* name;
  std::function<void(FakePurchasingManager&)> arrange;
  int code;
  const char* status;  // the status view's entry, or none
  // gtest finds this by argument-dependent lookup and prints the case's name in failure messages;
  // without it the parameter would be dumped as raw bytes.
  friend void PrintTo(const PopulationCase& c, std::ostream* os) { *os << c.name; }
};

class ShopControllerPopulationTest : public ShopControllerTest, public ::testing::WithParamInterface<PopulationCase> {};

TEST_P(ShopControllerPopulationTest, EndsInItsCodeAndShowsIt) {
  GetParam().arrange(*facade);
  ShopController controller = MakeController(std::make_shared<SectionFilter>(std::vector<std::string>{"play_on"}));
  const Result result = PopulateNow(controller);
  EXPECT_EQ(result.errorCode, GetParam().code);
  EXPECT_THAT(shopView.shown, IsEmpty());
  if (GetParam().status != nullptr) {
    EXPECT_TRUE(Noted(GetParam().status)) << ::testing::PrintToString(journal);
  } else {
    // Looks for the bare prefix, so a message with any code or text fails the case, not just one
    // particular entry.
    EXPECT_FALSE(
        std::any_of(journal.begin(), journal.end(), [](const std::string& e) { return e.starts_with("status."); }));
  }
}

// Builds an arrange step that makes the next fetches fail with an E. The lambda keeps the bare
// pointer and reads it when the case runs, so message must be a string literal or live as long.
template <class E>
std::function<void(FakePurchasingManager&)> Throws(const char* message) {
  return [message](FakePurchasingManager& f) { f.fetchError = std::make_exception_ptr(E(message)); };
}

// The fixture starts with one sellable item, so each case spoils a single thing. An exception's
// text follows the code in the status entry: AppNotKnownException("who") gives "status.Display 120
// who". Clearing the metadata leaves "coins_small" without a store price, which ends in 200 with
// the product named.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShopControllerPopulationTest,
    ::testing::Values(
        PopulationCase{"ServerDown", [](FakePurchasingManager& f) { f.catalog = LiveOps::ShopResult{}; }, 200,
                       "status.Display 200"},
        PopulationCase{"OnlyPlayOn",
                       [](FakePurchasingManager& f) {
                         // The test's filter hides this one section, so a catalogue that did
                         // arrive still leaves nothing to sell and ends in 210.
                         f.catalog = Catalog({{"play_on", {StoreItem(1, "coins_small")}}});
                       },
                       210, "status.Display 210"},
        PopulationCase{"SectionsWithoutItems",
                       [](FakePurchasingManager& f) {
                         // The section passes the filter but has no items, which counts the same
                         // as having no sections.
                         f.catalog = Catalog({{"coins", {}}});
                       },
                       210, "status.Display 210"},
        PopulationCase{"PurchasingUnavailable", Throws<Purchasing::PurchasingUnavailableException>("off"), 110,
                       "status.Display 110 off"},
        PopulationCase{"AppNotKnown", Throws<Purchasing::AppNotKnownException>("who"), 120, "status.Display 120 who"},
        PopulationCase{"NoProducts", Throws<Purchasing::NoProductsAvailableException>("none"), 210,
                       "status.Display 210 none"},
        PopulationCase{"AnyOtherFailure", Throws<std::runtime_error>("boom"), 200, "status.Display 200 boom"},
        PopulationCase{"StoreLacksAProduct", [](FakePurchasingManager& f) { f.metadata.clear(); }, 200,
                       "status.Display 200 The store has no product \"coins_small\""},
        PopulationCase{"Cancelled",
                       [](FakePurchasingManager& f) {
                         // Cancellation arrives as an exception like the failures above, yet it
                         // gives code 10 and must stay silent.
                         f.fetchError = std::make_exception_ptr(engine::OperationCanceledException());
                       },
                       10, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopControllerTest, CancelledTokenAfterTheFetchEndsWithoutStatus) {
  engine::CancellationTokenSource source;
  // Must be set before Populate, which would otherwise receive the catalogue at once and finish
  // before the token is cancelled.
  facade->holdFetch = true;
  ShopController controller = MakeController();
  const engine::Task<Result> populating = controller.Populate(source.Token());
  source.Cancel();
  // The fetch itself succeeds here, so the cancelled result can only come from the controller
  // looking at its token once the catalogue is in.
  facade->heldFetch.TrySetResult(facade->catalog);
  ASSERT_TRUE(populating.IsCompleted());
  EXPECT_EQ(populating.Result().errorCode, ErrorCode::OperationCancelled);
  EXPECT_FALSE(Noted("status.Display 10"));
}

TEST_F(ShopControllerTest, LeavesOutOwnedNonConsumablesAndTheirEmptySections) {
  facade->catalog = Catalog({{"no_ads", {StoreItem(7, "coins_small")}},
                             {"coins", {StoreItem(1, "coins_small"), StoreItem(2, "coins_small")}}});
  // Item 7 is all that "no_ads" holds, so that section disappears entirely. "coins" loses item 2
  // and keeps item 1, which leaves one section with one card.
  facade->owned = {7, 2};
  ShopController controller = MakeController();
  EXPECT_EQ(PopulateNow(controller).errorCode, ErrorCode::None);
  ASSERT_EQ(shopView.shown.size(), 1u);
  EXPECT_TRUE(Noted("section.Populate coins"));
  EXPECT_FALSE(Noted("section.Populate no_ads"));
  ASSERT_EQ(shopView.shown[0]->cards.size(), 1u);
  EXPECT_EQ(shopView.shown[0]->cards[0]->data.Item.catalogProductId, 1u);
}

TEST_F(ShopControllerTest, ALargeCatalogueIsBuiltOverFramesAFewCardsAtATime) {
  engine::PlayerLoop loop;
  std::vector<LiveOps::ShopItem> items;
  for (std::uint32_t id = 1; id <= 40; ++id) items.push_back(StoreItem(id, "coins_small"));
  facade->catalog = Catalog({{"coins", items}, {"more", {StoreItem(41, "coins_small")}}});
  ShopController controller = MakeController();
  // Counts the cards populated so far over the whole journal; the loop below turns these running
  // totals into numbers per frame.
  const auto cards = [this] {
    return std::count_if(journal.begin(), journal.end(),
                         [](const std::string& entry) { return entry.starts_with("card.Populate "); });
  };
  const engine::Task<Result> populate = controller.Populate({});
  // The first entry holds the cards made inside the Populate call itself, before any frame is
  // stepped, so that share is held to the same limit.
  std::vector<long> perFrame{static_cast<long>(cards())};
  // The cap of ten entries stops a population that makes no progress from looping forever; the
  // ASSERT after the loop then reports it.
  while (!populate.IsCompleted() && perFrame.size() < 10) {
    loop.StepFrame(1.0 / 60);
    // Subtracts what earlier entries account for: with 16 recorded and a total of 32, this frame
    // made 16.
    perFrame.push_back(static_cast<long>(cards()) - std::accumulate(perFrame.begin(), perFrame.end(), 0L));
  }
  ASSERT_TRUE(populate.IsCompleted());
  EXPECT_EQ(populate.Result().errorCode, ErrorCode::None);
  EXPECT_EQ(std::accumulate(perFrame.begin(), perFrame.end(), 0L), 41);
  // At 16 or fewer per entry, the 41 cards need at least three entries, for example 16, 16 and 9.
  // The limit spans sections, since the journal does not separate them by section here.
  for (const long made : perFrame) EXPECT_LE(made, 16) << "cards made in one frame";
  ASSERT_EQ(shopView.shown.size(), 2u);
  EXPECT_EQ(shopView.shown[0]->cards.size(), 40u);
}

TEST_F(ShopControllerTest, OnlyOwnedItemsOpenAnEmptyShop) {
  // Item 1 is the whole default catalogue. Owning everything is a success with an empty shop,
  // unlike a catalogue with nothing to sell, which ends in 210.
  facade->owned = {1};
  ShopController controller = MakeController();
  EXPECT_EQ(PopulateNow(controller).errorCode, ErrorCode::None);
  EXPECT_THAT(shopView.shown, IsEmpty());
}

TEST_F(ShopControllerTest, CardsGetTheStorePricesOfTheirOffer) {
  LiveOps::ShopItem cut = StoreItem(1, "coins_small");
  // This sale names a store product of its own, so the card needs two lookups: "coins_small" for
  // the regular price and "coins_cut" for the sale price.
  cut.shopOffer->sale =
      LiveOps::PriceCutSaleData{LiveOps::SaleType::PriceCut, 50, LiveOps::ShopItemPrice{"coins_cut", 2.49}};
  LiveOps::ShopItem cutWithoutPrice = StoreItem(2, "coins_small");
  cutWithoutPrice.shopOffer->sale = LiveOps::PriceCutSaleData{};
  LiveOps::ShopItem inGame = StoreItem(3, "coins_small");
  inGame.shopOffer->priceType = LiveOps::PriceType::PriceInGame;
  // An in-game price has no store product id, so there is no metadata to look up and the card's
  // localized price stays empty.
  inGame.shopOffer->price = LiveOps::ShopItemPrice{std::nullopt, 300};
  // Text and currency differ from the "$4.99" and USD of "coins_small", so the checks can tell
  // which product each field was taken from.
  facade->metadata["coins_cut"] = shop::StoreProductMetadata{"2,49 €", "EUR", 2.49};
  facade->catalog = Catalog({{"coins", {cut, cutWithoutPrice, inGame}}});
  ShopController controller = MakeController();
  ASSERT_EQ(PopulateNow(controller).errorCode, ErrorCode::None);
  const auto& cards = shopView.shown.at(0)->cards;
  ASSERT_EQ(cards.size(), 3u);

  const ShopItemViewData& a = cards[0]->data;
  EXPECT_EQ(a.LocalizedPriceString, "$4.99");
  EXPECT_EQ(a.LocalizedSalePriceString, "2,49 €");
  EXPECT_DOUBLE_EQ(a.LocalizedSalePrice, 2.49);
  EXPECT_EQ(a.CurrencyCode, "EUR");

  const ShopItemViewData& b = cards[1]->data;
  EXPECT_EQ(b.LocalizedPriceString, "$4.99");
  EXPECT_EQ(b.LocalizedSalePriceString, "");
  EXPECT_DOUBLE_EQ(b.LocalizedSalePrice, 0);
  // The currency code comes with the sale price: it stays empty here although the regular price's
  // metadata says USD.
  EXPECT_EQ(b.CurrencyCode, "");

  const ShopItemViewData& c = cards[2]->data;
  EXPECT_EQ(c.LocalizedPriceString, "");
  EXPECT_DOUBLE_EQ(c.LocalizedPrice, 0);
}

// Each test starts with the shop populated and a purchase of item 1 waiting for its outcome, which
// the test then raises through the facade.
class ShopControllerPurchaseTest : public ShopControllerTest {
 protected:
  ShopControllerPurchaseTest() : controller(MakeController()) {
    EXPECT_EQ(PopulateNow(controller).errorCode, ErrorCode::None);
    // Taken after the population, so that Since(mark) holds the purchase's entries alone.
    mark = journal.size();
    purchase = controller.PurchaseItem(StoreItem(1, "coins_small"));
  }
  ShopController controller;
  std::size_t mark = 0;
  engine::Task<Result> purchase;
};

TEST_F(ShopControllerPurchaseTest, SuccessRunsThePurchaseViewThenRebuildsTheShop) {
  // The offer's product id is the catalogue id plus 1000, so item 1 is recorded as "1001 1".
  EXPECT_THAT(facade->purchases, ElementsAre("1001 1"));
  EXPECT_FALSE(purchase.IsCompleted());
  facade->Succeed("coins_small");
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_EQ(purchase.Result().errorCode, ErrorCode::None);
  // The order matters: the shop is locked before the purchase view opens and unlocked last, after
  // the rebuild, so no tap can land on sections that are about to be cleared.
  EXPECT_THAT(Since(mark),
              ElementsAre("shop.SetInteractive false", "purchase.Open", "purchase.InProgress", "purchase.Success",
                          "purchase.Close", "shop.ClearSections", "section.Populate coins", "card.Populate 1",
                          "shop.AddSection", "shop.SetInteractive true"));
  // One fetch for the population in the constructor and one for the rebuild after the purchase.
  EXPECT_EQ(facade->fetches, 2);
}

TEST_F(ShopControllerPurchaseTest, UserCancellationShowsCodeTenThenFailureAndKeepsTheShop) {
  facade->Fail(Purchasing::FailureReason::UserCancelled);
  ASSERT_TRUE(purchase.IsCompleted());
  // The result is that of the repopulation, not of the purchase, so a cancelled purchase followed
  // by a good rebuild still returns None.
  EXPECT_EQ(purchase.Result().errorCode, ErrorCode::None);
  EXPECT_THAT(Since(mark),
              ElementsAre("shop.SetInteractive false", "purchase.Open", "purchase.InProgress", "status.Display 10",
                          "purchase.Failure", "purchase.Close", "shop.ClearSections", "section.Populate coins",
                          "card.Populate 1", "shop.AddSection", "shop.SetInteractive true"));
}

TEST_F(ShopControllerPurchaseTest, FailureShowsTheReasonAsCodeThreeHundred) {
  facade->Fail(Purchasing::FailureReason::ReceiptVerificationFailed);
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_TRUE(Noted("status.Display 300 ReceiptVerificationFailed"));
  EXPECT_TRUE(Noted("purchase.Failure"));
}

// The purchase core ends an intent accepted while the store went away with
// PurchaseFailed(PurchasingUnavailable): the shop shows it as a failed
// purchase and stays usable.
TEST_F(ShopControllerPurchaseTest, StoreGoneAfterTheIntentEndsAsAFailedPurchase) {
  facade->Fail(Purchasing::FailureReason::PurchasingUnavailable);
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_EQ(purchase.Result().errorCode, ErrorCode::None);
  EXPECT_TRUE(Noted("status.Display 300 PurchasingUnavailable"));
  EXPECT_EQ(journal.back(), "shop.SetInteractive true");
}

TEST_F(ShopControllerPurchaseTest, AnOutcomeForAnotherProductAlsoEndsTheWait) {
  // The wait does not compare product ids: the first success raised ends it, though the purchase
  // was for "coins_small".
  facade->Succeed("some_other_product");
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_TRUE(Noted("purchase.Success"));
}

TEST_F(ShopControllerPurchaseTest, TerminateEndsTheWaitAsAFailedPurchase) {
  controller.Terminate();
  ASSERT_TRUE(purchase.IsCompleted());
  // Terminating is reported as a failure, with the cancellation exception's text under code 300;
  // code 10 is what a store-side UserCancelled gets.
  EXPECT_TRUE(Noted("status.Display 300 The operation was canceled."));
  // The events of a later purchase no longer reach this one.
  EXPECT_EQ(facade->succeeded.HandlerCount(), 0u);
}

TEST_F(ShopControllerPurchaseTest, TheOverlayTapCancelsNothing) {
  overlayView.clicked.Raise();
  EXPECT_FALSE(purchase.IsCompleted());
  facade->Succeed("coins_small");
  EXPECT_TRUE(purchase.IsCompleted());
}

TEST_F(ShopControllerTest, AFailedRepopulationIsWhatThePurchaseReturns) {
  ShopController controller = MakeController();
  const engine::Task<Result> purchase = controller.PurchaseItem(StoreItem(1, "coins_small"));
  // Swapped while the purchase is waiting, so the rebuild is the fetch that meets the empty
  // result. The purchase succeeds, yet its task returns the rebuild's error.
  facade->catalog = LiveOps::ShopResult{};
  facade->Succeed("coins_small");
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_EQ(purchase.Result().errorCode, ErrorCode::FailedToFetchCatalog);
}

TEST(SectionFilterTest, HidesTheListedNamesAndKeepsTheOrder) {
  ShopSections sections;
  // The names are deliberately out of alphabetical order, so a filter or container that sorted
  // them would give "a", "b" and fail.
  for (const char* name : {"b", "play_on", "a"}) sections.emplace(name, LiveOps::ShopSection{});
  std::vector<std::string> names;
  for (const auto& [name, section] : SectionFilter({{"play_on"}}).FilterSections(sections)) names.push_back(name);
  EXPECT_THAT(names, ElementsAre("b", "a"));
  // A filter without names hides nothing, so even "play_on" stays and all three sections come
  // back.
  EXPECT_EQ(SectionFilter().FilterSections(sections).size(), 3u);
}

}  // namespace
}  // namespace Calmorren::Shop::testing
