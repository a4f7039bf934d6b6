/*
 * Checks how the lose screen's offer is picked from the shop catalogue, priced and shown. The
 * service cases swap the fake facade's catalogue and ask again; the presenter cases drive a real
 * service over the same fake, so a check runs from the presenter through the service to the
 * facade's fetch. The fake answers at once, so results are read without running a loop. The
 * service keeps the offer it found between checks, so what a later check or an exit does depends
 * on what the earlier one left.
 */
#include <gtest/gtest.h>

#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/ui_test_objects.h"
#include "shop/flow/shop_flow_fixture.h"
#include "shop/loseoffer/glimo_shop_lose_offer.h"
#include "shop/loseoffer/lose_offer_service.h"

namespace Calmorren::Quarn {
namespace {

using Shop::testing::Catalog;
using Shop::testing::FakePurchasingManager;
using Shop::testing::StoreItem;

// Works as long as the facade answers synchronously: nothing here runs a loop before the result is
// read, so a check that stays pending counts as a failure.
bool CheckNow(shop::ILoseOfferService& service) {
  const engine::Task<bool> check = service.CheckOfferAvailability();
  EXPECT_TRUE(check.IsCompleted());
  return check.Result();
}

// One catalogue state. The test first finds item 5, then lets arrange change the fake; found is
// the answer expected from the second check.
struct CatalogueCase {
  const char* name;
  std::function<void(FakePurchasingManager&)> arrange;
  bool found;
  // GoogleTest finds this through argument-dependent lookup. Without it, a failing case would be
  // printed as the raw bytes of the struct.
  friend void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }
};

class LoseOfferServiceTest : public ::testing::TestWithParam<CatalogueCase> {
 protected:
  std::shared_ptr<FakePurchasingManager> facade = std::make_shared<FakePurchasingManager>();
  LoseOfferService service{facade};
};

// A false answer keeps the offer found before.
TEST_P(LoseOfferServiceTest, TheOfferIsTheFirstItemOfTheFirstSection) {
  // Item 5 marks the earlier offer, so the id at the end tells the outcomes apart: 9 means it was
  // replaced, 5 that it was kept.
  facade->catalog = Catalog({{"offers", {StoreItem(5, "pack")}}});
  ASSERT_TRUE(CheckNow(service));
  GetParam().arrange(*facade);
  EXPECT_EQ(CheckNow(service), GetParam().found);
  ASSERT_TRUE(service.CachedLoseOffer());
  EXPECT_EQ(service.CachedLoseOffer()->catalogProductId, GetParam().found ? 9u : 5u);
}

// The lambda at the end makes each case name the suffix of its test, so names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, LoseOfferServiceTest,
    ::testing::Values(CatalogueCase{"FirstOfTheFirst",
                                    [](FakePurchasingManager& f) {
                                      // Item 10 and section b would expose a pick from the end of
                                      // a section or from the last section.
                                      f.catalog = Catalog({{"a", {StoreItem(9, "pack"), StoreItem(10, "pack")}},
                                                           {"b", {StoreItem(11, "pack")}}});
                                    },
                                    true},
                      CatalogueCase{"FirstSectionEmpty",
                                    [](FakePurchasingManager& f) {
                                      // Section b does hold item 9, yet the expected answer is
                                      // false: the search stops at the first section even when
                                      // that is empty.
                                      f.catalog = Catalog({{"a", {}}, {"b", {StoreItem(9, "pack")}}});
                                    },
                                    false},
                      CatalogueCase{"NoSections", [](FakePurchasingManager& f) { f.catalog = Catalog({}); }, false},
                      CatalogueCase{"NoCatalogue", [](FakePurchasingManager& f) { f.catalog = LiveOps::ShopResult{}; },
                                    false},
                      CatalogueCase{"FetchThrows",
                                    [](FakePurchasingManager& f) {
                                      // The expected outcome is a plain false, so the service has
                                      // to absorb the exception instead of passing it on through
                                      // its task.
                                      f.fetchError = std::make_exception_ptr(std::runtime_error("down"));
                                    },
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoseOfferViewDataTest, PricesComeFromTheStoreAndAPriceCutFromItsOwnProduct) {
  auto facade = std::make_shared<FakePurchasingManager>();
  facade->metadata["pack"] = shop::StoreProductMetadata{"$4.99", "USD", 4.99};
  // Dollars for the regular product and euros for the reduced one, so the currency check below
  // shows which of the two the code came from.
  facade->metadata["pack_cut"] = shop::StoreProductMetadata{"2,49 €", "EUR", 2.49};
  LiveOps::ShopItem cut = StoreItem(1, "pack");
  // The cut names its own store product, so its price text has to be looked up under pack_cut, not
  // under pack.
  cut.shopOffer->sale =
      LiveOps::PriceCutSaleData{LiveOps::SaleType::PriceCut, 50, LiveOps::ShopItemPrice{"pack_cut", 2.49}};
  LiveOps::ShopItem inGame = StoreItem(2, "pack");
  // A price of 300 without a store product id leaves nothing to look up in the store's metadata.
  inGame.shopOffer->price = LiveOps::ShopItemPrice{std::nullopt, 300};
  LiveOps::ShopItem unknown = StoreItem(3, "not_in_store");

  LoseOfferService service(facade);
  facade->catalog = Catalog({{"offers", {cut}}});
  ASSERT_TRUE(CheckNow(service));
  const Shop::ShopItemViewData a = service.CachedLoseOfferViewData();
  EXPECT_EQ(a.Item.catalogProductId, 1u);
  EXPECT_EQ(a.Image, nullptr);
  EXPECT_EQ(a.LocalizedPriceString, "$4.99");
  EXPECT_EQ(a.LocalizedSalePriceString, "2,49 €");
  EXPECT_DOUBLE_EQ(a.LocalizedSalePrice, 2.49);
  EXPECT_EQ(a.CurrencyCode, "EUR");

  // Both items still count as offers, so the check answers true and just the price fields stay
  // empty. The same service served the reduced offer before, so the blanks also show that no old
  // price carries over.
  for (const LiveOps::ShopItem& unpriced : {inGame, unknown}) {
    facade->catalog = Catalog({{"offers", {unpriced}}});
    ASSERT_TRUE(CheckNow(service));
    const Shop::ShopItemViewData b = service.CachedLoseOfferViewData();
    EXPECT_EQ(b.LocalizedPriceString, "") << unpriced.catalogProductId;
    EXPECT_DOUBLE_EQ(b.LocalizedPrice, 0);
    EXPECT_EQ(b.LocalizedSalePriceString, "");
    EXPECT_EQ(b.CurrencyCode, "");
  }
}

// The lose screen's card over the service and a catalogue of one offer.
class LoseOfferPresenterTest : public ::testing::Test {
 protected:
  LoseOfferPresenterTest() {
    loop.Service<engine::World>();
    facade->catalog = Catalog({{"offers", {StoreItem(5, "pack")}}});
    engine::Transform& root = engine::MakeRect("LoseOffer", nullptr);
    view = &root.gameObject().AddComponent<Game::GlimoShopLoseOfferView>();
    view->shopItemView = &engine::MakeRect("Card", &root).gameObject().AddComponent<::Game::Shop::ShopItemView>();
    view->buyButton =
        &engine::MakeRect("Buy", &root).gameObject().AddComponent<CalMorren::Sembrolith::UI::Components::Button>();
    view->buyButton->SetInteractive(true, true);
    // The presenter receives the view here, so the card and the button are attached before this
    // call.
    EXPECT_TRUE(presenter.Enter(*view).IsCompleted());
  }
  bool CardShown() const { return view->shopItemView->gameObject().activeSelf(); }
  // A failed assertion leaves this helper only; the calling test carries on.
  void Check() { ASSERT_TRUE(presenter.CheckOfferAvailability().IsCompleted()); }

  // Declared first and so destroyed last, after the service and the presenter.
  engine::PlayerLoop loop;
  std::shared_ptr<FakePurchasingManager> facade = std::make_shared<FakePurchasingManager>();
  std::shared_ptr<LoseOfferService> service = std::make_shared<LoseOfferService>(facade);
  std::shared_ptr<Shop::testing::TickableDouble> ticks = std::make_shared<Shop::testing::TickableDouble>();
  GlimoShopLoseOfferPresenter presenter{service, ticks};
  // Not owned: it points at the component that the constructor adds to the root object.
  Game::GlimoShopLoseOfferView* view = nullptr;
};

TEST_F(LoseOfferPresenterTest, AnExpiredOfferHidesTheCardWithoutAskingForTheCatalogue) {
  Check();
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(view->shopItemView->Data().Item.catalogProductId, 5u);
  service->SetOfferExpired();
  presenter.HideLoseOfferIfExpired();
  EXPECT_FALSE(CardShown());
  // Read after the expiry, so the next check can be shown to add no fetch.
  const int fetches = facade->fetches;
  Check();
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(facade->fetches, fetches);

  // Leaving clears the expiry along with the offer, which is why the check below fetches once more
  // and the card returns.
  ASSERT_TRUE(presenter.Exit().IsCompleted());
  EXPECT_FALSE(service->CachedLoseOffer()) << "leaving resets the offer";
  Check();
  EXPECT_EQ(facade->fetches, fetches + 1);
  EXPECT_TRUE(CardShown());
}

TEST_F(LoseOfferPresenterTest, NoOfferKeepsTheCardHidden) {
  facade->catalog = Catalog({{"offers", {}}});
  Check();
  EXPECT_FALSE(CardShown());
}

TEST_F(LoseOfferPresenterTest, TheBuyButtonReportsOneTapPerTapHoweverManyChecksSucceededUntilExit) {
  Check();
  // Two successful checks within one entry: a button handler added by each of them would turn the
  // single tap below into 2.
  Check();
  int taps = 0;
  // Kept in a local that outlives both clicks. The count stays at 1 after the exit because the
  // presenter stopped listening to the button, not because this subscriber went away.
  const engine::Subscription tapped = presenter.LoseOfferClicked.Subscribe([&] { ++taps; });
  view->buyButton->Click();
  EXPECT_EQ(taps, 1);
  ASSERT_TRUE(presenter.Exit().IsCompleted());
  view->buyButton->Click();
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Calmorren::Quarn
