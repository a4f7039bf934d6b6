/*
 * Exercises the shop's screens and cards as built from their registered prefabs: layout and
 * layers, the status and purchase panels, the choice of card for an item, and rebuilds of a whole
 * shop. The fixture registers the prefabs with a translator that answers with an empty string and
 * a network the tests can switch. Card tests fill one facade straight from an offer, while the
 * rebuild tests send a fake catalogue through the shop controller into views that stay alive
 * between runs. Where a panel waits for a tap, the test steps frames, checks that the task is
 * still open, then clicks.
 */
#include "app/states/glimo_shop_prefabs.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/logger_factory.h"
#include "shop/api/shop_result.h"
#include "shop/cards/shop_bundle_view.h"
#include "shop/cards/shop_facade_item_view.h"
#include "shop/flow/shop_controller.h"
#include "shop/flow/shop_flow_fixture.h"
#include "shop/views/glimo_shop_views.h"
#include "states_fixture.h"
#include "support/fixed_network.h"

namespace app {
namespace {

using Calmorren::Game::GlimoShopOverlayView;
using Calmorren::Game::GlimoShopPurchaseView;
using Calmorren::Game::GlimoShopStatusView;
using Calmorren::Game::GlimoShopView;
using Calmorren::Game::ShopFacadeItemView;
using Calmorren::Game::ShopItemType;
using Code = Calmorren::Shop::ErrorCode;

// Stands in for the once-a-second tick. No test here raises the event, so nothing in a card
// changes because of passing time.
class Ticks final : public Calmorren::Tickable::ITickableService {
 public:
  engine::Event<>& SecondElapsed() override { return second; }
  engine::Event<> second;
};

// The game's shop screens as the shop's states get them, untranslated.
class GlimoShopPrefabsTest : public testing::StatesFixture {
 protected:
  GlimoShopPrefabsTest() {
    // network_ has its initialiser below, and members are set up before this body runs, so the
    // views get the same object that tests later switch through network_->connected.
    RegisterGlimoShopPrefabs({[](const std::string&) { return std::string(); }, network_});
  }
  // Draws the canvas at a fixed scale whatever the screen.
  static void SetScale(engine::Canvas& canvas, float scale) {
    // The scaler is turned off first; left on, it could replace the factor set on the next line.
    if (auto* scaler = canvas.GetComponent<engine::CanvasScaler>()) scaler->set_enabled(false);
    canvas.set_scaleFactor(scale);
  }

  static std::shared_ptr<test_support::FixedNetwork> Online() {
    auto network = std::make_shared<test_support::FixedNetwork>();
    network->connected = true;
    return network;
  }
  std::shared_ptr<test_support::FixedNetwork> network_ = Online();
};

// The inset is in screen pixels, the spacer in canvas units: inset / scale - 30, but not below 0.
// So 90 px at scale 2 gives 45 - 30 = 15, and 40 px at scale 2 gives 20 - 30, which is held at 0.
struct InsetCase {
  float inset, scale, spacer;
};

TEST_F(GlimoShopPrefabsTest, TheSafeAreaSpacerIsTheInsetInCanvasUnitsLessThirty) {
  auto& shop = Make<GlimoShopView>(kGlimoShopViewPrefab);
  for (const InsetCase c : {InsetCase{90, 2, 15}, InsetCase{40, 2, 0}, InsetCase{130, 1, 100}}) {
    SetScale(*shop._canvas, c.scale);
    shop.SetSafeAreaOffset(c.inset);
    EXPECT_FLOAT_EQ(shop.safeAreaLayoutElement->minHeight(), c.spacer) << c.inset << " px at " << c.scale;
    // The topper is measured from its base height. One shop goes through all three cases, so a
    // height that grew from the previous value would fail at the third.
    EXPECT_FLOAT_EQ(shop.topperRectTransform->sizeDelta().y, shop.topperBaseHeight + c.spacer);
  }
}

TEST_F(GlimoShopPrefabsTest, OverAnotherScreenTheShopSitsOnTheUpperLayerWithItsCloseButton) {
  auto& shop = Make<GlimoShopView>(kGlimoShopViewPrefab);
  shop.ShowOverlayView();
  EXPECT_EQ(shop._canvas->sortingLayerName(), "Screen_Upper");
  EXPECT_EQ(shop.SortingOrder(), 100);
  EXPECT_TRUE(shop.closeButton->activeSelf());
  EXPECT_FALSE(shop.bottomBarPadding->activeSelf());

  // A second instance, so the menu look is checked from the prefab's own state and not on top of
  // the overlay look.
  auto& tab = Make<GlimoShopView>(kGlimoShopViewPrefab);
  tab.ShowMenuView();
  EXPECT_FALSE(tab.closeButton->activeSelf());
  EXPECT_TRUE(tab.bottomBarPadding->activeSelf());
}

TEST_F(GlimoShopPrefabsTest, TheOverlaySortsDirectlyBehindAViewAndOpensAndClosesAtOnce) {
  auto& shop = Make<GlimoShopView>(kGlimoShopViewPrefab);
  auto& overlay = Make<GlimoShopOverlayView>(kGlimoShopOverlayViewPrefab);
  shop.ShowOverlayView();
  overlay.SortBehind(shop);
  // One below the shop's order of 100. An order counts only within a layer, which is why the layer
  // name is checked as well.
  EXPECT_EQ(overlay.SortingOrder(), 99);
  EXPECT_EQ(overlay._canvas->sortingLayerName(), "Screen_Upper") << "behind the shop, not under another layer";
  EXPECT_TRUE(overlay.OpenAsync().IsCompletedSuccessfully());
  EXPECT_TRUE(overlay.CloseAsync().IsCompletedSuccessfully());
  // Opening and closing must leave the sorting order set by SortBehind as it was.
  EXPECT_EQ(overlay.SortingOrder(), 99);
}

struct StatusCase {
  const char* name;
  int code;
  bool online;
  const char* panel;  // none: nothing is shown
  // Lets a failing test print the case's name in place of the raw bytes of the struct.
  friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class GlimoShopStatusViewTest : public GlimoShopPrefabsTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(GlimoShopStatusViewTest, ShowsThePanelOfItsCodeUntilTheButtonIsTapped) {
  const StatusCase& c = GetParam();
  // Set before the message is asked for, because the panel for a code can depend on the
  // connection.
  network_->connected = c.online;
  auto& status = Make<GlimoShopStatusView>(kGlimoShopStatusViewPrefab);
  const engine::LogCapture log;
  // The level is lowered to Warning around this one call so that the message about missing content
  // reaches the capture. It goes to Error right after, as the default factory is not this test's
  // own.
  Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Warning);
  const engine::Task<> shown = status.DisplayErrorMessage(c.code, "info");
  Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
  // A second's worth of frames is time enough for a panel that closed by itself to be caught by
  // the checks below.
  Frames(60);
  // With no panel for the code there is nothing to tap, so the task has to end by itself; waiting
  // for a tap here would hang the caller.
  if (c.panel == nullptr) {
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(status.ShownPanel(), nullptr);
    EXPECT_TRUE(log.Contains("No content has been provided to handle error code " + std::to_string(c.code) + "."));
    return;
  }
  ASSERT_NE(status.ShownPanel(), nullptr);
  EXPECT_EQ(status.ShownPanel()->name(), c.panel);
  EXPECT_FALSE(shown.IsCompleted()) << "done before the player tapped";
  auto* button = status.ShownPanel()->GetComponentInChildren<CalMorren::Sembrolith::UI::Components::Button>();
  ASSERT_NE(button, nullptr);
  button->Click();
  Run(shown);
  EXPECT_EQ(status.ShownPanel(), nullptr);
}

// Among these cases only the failed catalogue fetch changes with the connection: offline it shows
// NoInternetConnection. A failed purchase keeps its own panel either way, and Cancelled and
// Success show none.
INSTANTIATE_TEST_SUITE_P(
    Codes, GlimoShopStatusViewTest,
    ::testing::Values(StatusCase{"FailedToOpen", Code::FailedToOpenShop, true, "FailedToOpenShop"},
                      StatusCase{"Unavailable", Code::PurchasingUnavailable, true, "PurchasingUnavailable"},
                      StatusCase{"AppNotKnown", Code::AppNotKnown, true, "AppNotKnown"},
                      StatusCase{"CatalogueOnline", Code::FailedToFetchCatalog, true, "FailedToFetchCatalog"},
                      StatusCase{"CatalogueOffline", Code::FailedToFetchCatalog, false, "NoInternetConnection"},
                      StatusCase{"NoProducts", Code::NoProductsAvailable, true, "NoProductsAvailable"},
                      StatusCase{"PurchaseFailed", Code::FailedToPurchaseItem, true, "FailedToPurchaseItem"},
                      StatusCase{"PurchaseFailedOffline", Code::FailedToPurchaseItem, false, "FailedToPurchaseItem"},
                      StatusCase{"Cancelled", Code::OperationCancelled, true, nullptr},
                      StatusCase{"Success", Code::None, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlimoShopPrefabsTest, TheSuccessPanelStaysUntilEitherOfItsButtonsIsTapped) {
  auto& purchase = Make<GlimoShopPurchaseView>(kGlimoShopPurchaseViewPrefab);
  // Both passes use the same view, so the second also checks that it can be opened again after a
  // finished purchase.
  for (auto* button : {purchase.purchaseSuccessButton, purchase.closeButton}) {
    Run(purchase.Open());
    Run(purchase.SetStateInProgress());
    EXPECT_TRUE(purchase.inProgressState->activeSelf());
    const engine::Task<> success = purchase.SetStateSuccess();
    Frames(60);
    EXPECT_TRUE(purchase.successState->activeSelf());
    EXPECT_FALSE(purchase.inProgressState->activeSelf());
    EXPECT_FALSE(success.IsCompleted()) << "done before the player tapped " << button->gameObject().name();
    button->Click();
    Run(success);
    EXPECT_FALSE(purchase.successState->activeSelf());
  }
}

TEST_F(GlimoShopPrefabsTest, AFailedPurchaseShowsNoPanelOfItsOwn) {
  auto& purchase = Make<GlimoShopPurchaseView>(kGlimoShopPurchaseViewPrefab);
  Run(purchase.Open());
  Run(purchase.SetStateInProgress());
  // Run returns without a click, so the failure state may not wait for the player as the success
  // state does.
  Run(purchase.SetStateFailure());
  EXPECT_FALSE(purchase.inProgressState->activeSelf());
  EXPECT_FALSE(purchase.successState->activeSelf());
}

// Builds a real-money item from pairs of content type and quantity; an empty list gives an offer
// without content. The id comes back as catalogProductId when the card is tapped, which is how
// tests tell items apart. The default name key is one the bundle card has a built-in name for.
Calmorren::LiveOps::ShopItem Offer(std::uint32_t id, std::vector<std::pair<std::string, std::int64_t>> lines,
                                   std::string nameKey = "shop/bundle/starter") {
  Calmorren::LiveOps::ShopOffer offer;
  offer.priceType = Calmorren::LiveOps::PriceType::PriceReal;
  // The rebuild fixture files its store metadata under this same "pack" key, so the two have to
  // stay equal.
  offer.price = Calmorren::LiveOps::ShopItemPrice{"pack", 4.99};
  std::vector<Calmorren::LiveOps::CachedItemContent> content;
  for (const auto& [type, quantity] : lines) {
    Calmorren::LiveOps::CachedItemContent line;
    line.itemType = type;
    line.quantity = quantity;
    content.push_back(line);
  }
  offer.itemProduct = Calmorren::LiveOps::ItemProduct{std::nullopt, std::move(nameKey), std::move(content)};
  return Calmorren::LiveOps::ShopItem{id, std::nullopt, std::nullopt, offer};
}

// One content list with the kind, and the name of the card object, that it should lead to.
struct CardCase {
  const char* name;
  std::vector<std::pair<std::string, std::int64_t>> lines;
  ShopItemType kind;
  const char* card;  // the object the facade builds
  friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }
};

class ShopFacadeCardTest : public GlimoShopPrefabsTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ShopFacadeCardTest, TheContentPicksTheCardItsHeightAndTheTapsItem) {
  const CardCase& c = GetParam();
  auto& facade = Make<ShopFacadeItemView>(kShopFacadeItemViewPrefab);
  Ticks ticks;
  facade.Populate({Offer(7, c.lines), nullptr, "$4.99", 4.99, "$4.99", 4.99, "USD"}, ticks);
  EXPECT_EQ(facade.Kind(), c.kind);
  // The height is looked up by kind in the facade's own table, so the test holds when the table's
  // numbers change.
  EXPECT_FLOAT_EQ(facade._layoutElement->minHeight(), facade.heights.Of(c.kind));
  // ContentView gives the general item interface; the buy button belongs to ShopItemView, hence
  // the cast.
  auto* card = dynamic_cast<Game::Shop::ShopItemView*>(facade.ContentView());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->gameObject().name(), c.card);
  // No offer in these tests has id 0, so a tap that never arrives cannot pass for a real one.
  std::uint32_t tapped = 0;
  // Held in a named variable so that the handler is still connected when the button is clicked.
  const engine::Subscription tap =
      facade.ClickedItem().Subscribe([&](const Calmorren::LiveOps::ShopItem& item) { tapped = item.catalogProductId; });
  card->_buyButton->Click();
  EXPECT_EQ(tapped, 7u);
}

// The kind follows from the whole list: ad removal alone gets its own card, coins together with a
// power-up make a bundle, and an empty list falls back to the coins card.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopFacadeCardTest,
    ::testing::Values(CardCase{"NoAds", {{"remove_ads", 1}}, ShopItemType::NoAds, "NoAdsCard"},
                      CardCase{"Coins", {{"coins", 500}}, ShopItemType::Coins, "CoinsCard"},
                      CardCase{"NoContent", {}, ShopItemType::Coins, "CoinsCard"},
                      CardCase{"Bundle", {{"coins", 500}, {"undo", 2}}, ShopItemType::Bundle, "BundleCard"}),
    [](const auto& info) { return std::string(info.param.name); });

// A rebuilt shop fills its facades again: a new kind replaces the card, the
// same kind keeps it.
TEST_F(GlimoShopPrefabsTest, AFacadeFilledAgainKeepsACardOfTheSameKindAndReplacesAnother) {
  auto& facade = Make<ShopFacadeItemView>(kShopFacadeItemViewPrefab);
  Ticks ticks;
  facade.Populate({Offer(1, {{"coins", 500}}), nullptr, "", 0, "", 0, ""}, ticks);
  Calmorren::Shop::IShopItemView* coins = facade.ContentView();
  facade.Populate({Offer(2, {{"coins", 900}}), nullptr, "", 0, "", 0, ""}, ticks);
  EXPECT_EQ(facade.ContentView(), coins);
  facade.Populate({Offer(3, {{"coins", 900}, {"shuffle", 1}}), nullptr, "", 0, "", 0, ""}, ticks);
  // The old pointer is only compared, not followed, as the card it named has been replaced.
  EXPECT_NE(facade.ContentView(), coins);
  EXPECT_EQ(facade.Kind(), ShopItemType::Bundle);
  std::uint32_t tapped = 0;
  const engine::Subscription tap =
      facade.ClickedItem().Subscribe([&](const Calmorren::LiveOps::ShopItem& item) { tapped = item.catalogProductId; });
  dynamic_cast<Game::Shop::ShopItemView*>(facade.ContentView())->_buyButton->Click();
  EXPECT_EQ(tapped, 3u) << "the tap names the item of the last fill";
}

class ShopBundleCardTest : public GlimoShopPrefabsTest {
 protected:
  // Expects content that makes a bundle, such as coins with a power-up: the facade builds the card
  // from the content, and the result is used as a ShopBundleView.
  Calmorren::Game::ShopBundleView& Fill(const Calmorren::LiveOps::ShopItem& item) {
    auto& facade = Make<ShopFacadeItemView>(kShopFacadeItemViewPrefab);
    facade.Populate({item, nullptr, "$4.99", 4.99, "$4.99", 4.99, "USD"}, ticks_);
    return *dynamic_cast<Calmorren::Game::ShopBundleView*>(facade.ContentView());
  }
  // Collects the item lines among the container's direct children, in child order, passing over
  // children of other types. Hidden lines count too, since activity is not looked at.
  static std::vector<Calmorren::Game::ShopBundleItemView*> Lines(Calmorren::Game::ShopBundleView& bundle) {
    std::vector<Calmorren::Game::ShopBundleItemView*> lines;
    for (int i = 0; i < bundle._boostersContentContainer->childCount(); ++i)
      if (auto* line = bundle._boostersContentContainer->GetChild(i)
                           ->gameObject()
                           .GetComponent<Calmorren::Game::ShopBundleItemView>())
        lines.push_back(line);
    return lines;
  }
  // A member rather than a local of Fill, because the card is still in use after Fill returns.
  Ticks ticks_;
};

TEST_F(ShopBundleCardTest, TheAdRemovalThemeWinsOverTheStarterNameAndPowerUpsGetALineEach) {
  // Each content type goes to a different place: the coins to the quantity label, the ad removal
  // to the theme, and the two undos to a line of their own reading "+2".
  auto& bundle = Fill(Offer(1, {{"coins", 1200}, {"remove_ads", 1}, {"undo", 2}}));
  EXPECT_EQ(bundle.Theme(), Calmorren::Game::ShopBundleTheme::NoAds);
  EXPECT_EQ(bundle._nameLabel->text(), "Starter Bundle") << "the built-in name of an untranslated key";
  EXPECT_EQ(bundle._coinsQuantityView->_quantityLabel->text(), "1200");
  const auto lines = Lines(bundle);
  ASSERT_EQ(lines.size(), 1u) << "coins and the ad removal have no line";
  EXPECT_EQ(lines[0]->_quantityLabel->text(), "+2");
  EXPECT_TRUE(lines[0]->_undoIcon->activeSelf());
  EXPECT_TRUE(lines[0]->_borderImage->gameObject().activeSelf());
  EXPECT_TRUE(bundle._boostersContentContainer->gameObject().activeSelf());
}

TEST_F(ShopBundleCardTest, WithoutPowerUpsTheBoostersRowHidesAndAnUnknownNameIsMissing) {
  // The translator has nothing for this key and, unlike the starter key, it has no built-in name,
  // so the label falls through to the missing-key text.
  auto& bundle = Fill(Offer(1, {{"coins", 1200}, {"remove_ads", 1}}, "shop/bundle/mega"));
  EXPECT_TRUE(Lines(bundle).empty());
  EXPECT_FALSE(bundle._boostersContentContainer->gameObject().activeSelf());
  EXPECT_EQ(bundle._nameLabel->text(), "#MISSING KEY#");
}

// What a rebuilt shop shows, and the live cards it is made of.
class ShopRebuildTest : public GlimoShopPrefabsTest {
 protected:
  // Sets the store price for the "pack" product that Offer uses, then waits for the four views.
  // Tests share these views across rebuilds, which is what lets cards be kept.
  ShopRebuildTest() {
    facade_->metadata["pack"] = shop::StoreProductMetadata{"$4.99", "USD", 4.99};
    // Filled by position, so the order here has to follow the fields of ShopViews.
    views_ = {
        Await(sources_->ShopViewSource->GetInstanceAsync()), Await(sources_->PurchaseViewSource->GetInstanceAsync()),
        Await(sources_->StatusViewSource->GetInstanceAsync()), Await(sources_->OverlayViewSource->GetInstanceAsync())};
  }
  // Steps frames until the task is done and hands back its result, so tests can call asynchronous
  // code in a straight line.
  template <class T>
  T Await(const engine::Task<T>& task) {
    FramesUntil(task);
    return task.Result();
  }
  // Puts the sections in the fake catalogue and runs one whole rebuild. An ASSERT that fails here
  // leaves this helper only, and the calling test goes on.
  void Populate(std::vector<std::pair<std::string, std::vector<Calmorren::LiveOps::ShopItem>>> sections) {
    facade_->catalog = Calmorren::Shop::testing::Catalog(std::move(sections));
    // A new controller each time: cards that survive from one call to the next are therefore held
    // by the views, not by the controller.
    Calmorren::Shop::ShopController controller(views_, facade_, ticks_, nullptr);
    ASSERT_FALSE(Await(controller.Populate(engine::CancellationToken::None())).IsError());
    // One more frame, because the shop settles its loading and loaded states at a frame's end.
    Frames();
  }
  // Finds the cards by walking the world's objects, so the order is the world's own and stays
  // comparable between rebuilds. Destroyed objects are ruled out before their activity or
  // components are asked for.
  static std::vector<ShopFacadeItemView*> ShownCards() {
    std::vector<ShopFacadeItemView*> cards;
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (auto* card =
              object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<ShopFacadeItemView>() : nullptr)
        cards.push_back(card);
    return cards;
  }
  // Counts hidden objects as well, so a rebuild that hid old cards and made new ones would show up
  // as growth.
  static std::size_t Objects() { return engine::PlayerLoop::Current().Service<engine::World>().objects().size(); }

  std::shared_ptr<Calmorren::Shop::ShopViewSources> sources_ = GlimoShopViewSources();
  std::shared_ptr<Calmorren::Shop::testing::FakePurchasingManager> facade_ =
      std::make_shared<Calmorren::Shop::testing::FakePurchasingManager>();
  Ticks ticks_;
  Calmorren::Shop::ShopViews views_;
};

TEST_F(ShopRebuildTest, ARebuildFillsTheSectionsAndCardsOfTheLastOneAndMakesNoNewObjects) {
  const auto coins = [](std::uint32_t id) { return Offer(id, {{"coins", 500}}); };
  // One bundle and two coin packs make three cards. The next rebuild has the same kinds in the
  // same places with new ids, so no card needs replacing.
  Populate({{"bundles", {Offer(1, {{"coins", 500}, {"undo", 2}})}}, {"coins", {coins(2), coins(3)}}});
  const std::vector<ShopFacadeItemView*> first = ShownCards();
  ASSERT_EQ(first.size(), 3u);
  const std::size_t objects = Objects();

  Populate({{"bundles", {Offer(4, {{"coins", 900}, {"shuffle", 1}})}}, {"coins", {coins(5), coins(6)}}});
  EXPECT_EQ(ShownCards(), first) << "the same cards, in the same order";
  EXPECT_EQ(Objects(), objects) << "nothing made beside them";
  auto& shop = static_cast<GlimoShopView&>(*views_.shopView);
  EXPECT_EQ(shop.SectionCount(), 2u);

  // Fewer items: the cards left over wait hidden for a later rebuild.
  Populate({{"coins", {coins(7)}}});
  ASSERT_EQ(ShownCards().size(), 1u);
  // Exactly one handler: a refill that subscribed again without dropping the old handler would
  // report one tap twice, and with none the tap would be lost.
  EXPECT_EQ(ShownCards()[0]->ContentView()->ClickedItem().HandlerCount(), 1u);
  Populate({{"bundles", {Offer(8, {{"coins", 900}, {"shuffle", 1}})}}, {"coins", {coins(9), coins(10)}}});
  EXPECT_EQ(Objects(), objects) << "the hidden ones came back";
}

// A cleared shop shows its loading state at the frame's end until a
// section is added.
TEST_F(ShopRebuildTest, TheLoadingStateShowsWhileNoSectionIsAdded) {
  auto& shop = static_cast<GlimoShopView&>(*views_.shopView);
  shop.ClearSections();
  // ClearSections alone does not switch the state yet; the frame has to end first.
  Frames();
  EXPECT_TRUE(shop._loading->activeSelf());
  EXPECT_FALSE(shop._loaded->activeSelf());
  Populate({{"coins", {Offer(1, {{"coins", 500}})}}});
  EXPECT_FALSE(shop._loading->activeSelf());
  EXPECT_TRUE(shop._loaded->activeSelf());
}

// A card kept by a rebuild of the same kinds reports its taps, with the
// item of its new fill.
TEST_F(ShopRebuildTest, AKeptCardReportsTheTapsOfItsNewItem) {
  Populate({{"coins", {Offer(1, {{"coins", 500}})}}});
  Populate({{"coins", {Offer(2, {{"coins", 900}})}}});
  ASSERT_EQ(ShownCards().size(), 1u);
  std::uint32_t tapped = 0;
  // Listens on the shop view rather than on the facade, so the tap has to travel from the card
  // through its facade to the shop.
  const engine::Subscription tap = views_.shopView->ClickedItem().Subscribe(
      [&](const Calmorren::LiveOps::ShopItem& item) { tapped = item.catalogProductId; });
  dynamic_cast<Game::Shop::ShopItemView*>(ShownCards()[0]->ContentView())->_buyButton->Click();
  EXPECT_EQ(tapped, 2u);
}

// The cards a rebuild finds kept are only filled again: a large shop comes
// back whole in the frame its rebuild starts, with no frame given back.
TEST_F(ShopRebuildTest, ARebuildOverKeptCardsFillsThemAllInItsFirstFrame) {
  std::vector<Calmorren::LiveOps::ShopItem> packs;
  for (std::uint32_t id = 1; id <= 40; ++id) packs.push_back(Offer(id, {{"coins", 500}}));
  facade_->catalog = Calmorren::Shop::testing::Catalog({{"coins", packs}});
  // One controller for both runs, used directly rather than through the helper, because the number
  // of frames each run takes is what is tested.
  Calmorren::Shop::ShopController controller(views_, facade_, ticks_, nullptr);
  EXPECT_GE(FramesUntil(controller.Populate(engine::CancellationToken::None())), 2) << "a first build over frames";
  // Zero frames means the task was already complete when Populate returned. A single yield during
  // the refill would make this 1 or more.
  EXPECT_EQ(FramesUntil(controller.Populate(engine::CancellationToken::None())), 0);
  Frames();
  EXPECT_EQ(ShownCards().size(), 40u);
}

}  // namespace
}  // namespace app
