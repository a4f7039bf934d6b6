/*
 * Builds the generic status, overlay and purchase views from their prefabs and checks their texts,
 * fades, panels and sorting orders frame by frame. The single view tests call a view directly,
 * keep the task it returns, and check that it is still running until the animation ends or the
 * button is clicked. The last test joins the views through a shop controller and a fake purchasing
 * facade, so that one cancelled purchase passes through the views together. The prefabs must be
 * registered before a view is made, which the shared fixture does in its constructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/states/glimo_shop_prefabs.h"
#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"
#include "game_translations.h"
#include "shop/api/shop_result.h"
#include "shop/flow/asset_view_source.h"
#include "shop/flow/shop_controller.h"
#include "shop/flow/shop_flow_fixture.h"
#include "shop/views/glimo_shop_views.h"
#include "shop/views/shop_overlay_view.h"
#include "shop/views/shop_purchase_view.h"
#include "shop/views/shop_status_view.h"
#include "states_fixture.h"

namespace app {
namespace {

using Code = Calmorren::Shop::ErrorCode;
using Game::Shop::ShopOverlayView;
using Game::Shop::ShopPurchaseView;
using Game::Shop::ShopStatusView;

// The generic views as their prefabs build them, in the game's language.
class ShopGenericViewsTest : public testing::StatesFixture {
 protected:
  // The translator is a parameter so that a derived fixture can replace the English texts before
  // the prefabs are registered with it.
  explicit ShopGenericViewsTest(Game::Shop::Translate translate = testing::English) {
    RegisterGlimoShopPrefabs({std::move(translate), nullptr});
  }
  // Asks about the hierarchy, so the box also counts as down when a parent of the button is
  // switched off.
  static bool BoxUp(const ShopStatusView& status) { return status._button->gameObject().activeInHierarchy(); }
  // Whether the view's panel of that name is up.
  static bool Up(const engine::Component& view, std::string_view panel) {
    // Looks at direct children and at their own flag. A panel can therefore be up in this sense
    // while something above it is hidden.
    for (const engine::Transform* child : view.transform().children())
      if (child->gameObject().name() == panel) return child->gameObject().activeSelf();
    // A renamed or misspelt panel ends the test here; returning false would let it pass as a panel
    // that is down.
    throw std::runtime_error("no panel " + std::string(panel));
  }
  // View is the interface the shop flow asks for, Made the component the prefab under this key
  // carries.
  template <class View, class Made>
  static Calmorren::Shop::AssetViewSource<View, Made> Source(std::string_view key) {
    return Calmorren::Shop::AssetViewSource<View, Made>(::flow::AssetSource<Made>::FromKey(std::string(key)));
  }
  // Loading may take frames, so the loop is run until the task is done and its result can be read.
  template <class View>
  View* Get(Calmorren::Shop::IShopViewSource<View>& source) {
    const engine::Task<View*> made = source.GetInstanceAsync();
    FramesUntil(made);
    return made.Result();
  }
};

// An error code with the texts the box must show for it. A null header marks a code for which the
// box stays closed and a log line is expected.
struct StatusCase {
  const char* name;
  int code;
  const char* header;   // none: nothing is shown
  const char* message;  // what the message says, its parameters filled in
  // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes.
  friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class ShopStatusViewTest : public ShopGenericViewsTest, public ::testing::WithParamInterface<StatusCase> {};

// Covers both outcomes of a code. With content, the box opens and its task ends after the tap;
// without content, the task ends by itself and the box never opens.
TEST_P(ShopStatusViewTest, ShowsTheTextsOfItsCodeUntilTheButtonIsTapped) {
  const StatusCase& c = GetParam();
  auto& status = Make<ShopStatusView>(kShopStatusViewPrefab);
  Frames();
  EXPECT_FALSE(BoxUp(status)) << "a closed box takes taps meant for the shop";
  const engine::LogCapture log;
  // Lowered just around the call so that the line about missing content gets through. The level
  // goes back before any frame runs, so the view has to log within the call itself and not after a
  // wait.
  Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Warning);
  const engine::Task<> shown = status.DisplayErrorMessage(c.code, "UserCancelled");
  Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
  // Long enough to show that an open box does not close by itself: its task is still running after
  // these frames.
  Frames(60);
  if (c.header == nullptr) {
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(BoxUp(status));
    EXPECT_TRUE(log.Contains("No content has been provided to handle error code " + std::to_string(c.code) + "."));
    return;
  }
  ASSERT_TRUE(BoxUp(status));
  EXPECT_FLOAT_EQ(testing::OpenWeight(status.gameObject()), 1) << "open at once";
  EXPECT_EQ(status._headerLabel->text(), c.header);
  EXPECT_EQ(status._messageLabel->text(), c.message);
  EXPECT_EQ(status._buttonLabel->text(), "OK");
  EXPECT_FALSE(shown.IsCompleted()) << "done before the player tapped";
  status._button->Click();
  Run(shown);
  EXPECT_FALSE(BoxUp(status));
  EXPECT_FLOAT_EQ(testing::OpenWeight(status.gameObject()), 0);
}

// The test passes "UserCancelled" as the error text for every code, yet only the PurchaseFailed
// message has a place for it. None and 999 share the path without content: success and an unknown
// code are both logged and not shown.
INSTANTIATE_TEST_SUITE_P(
    Codes, ShopStatusViewTest,
    ::testing::Values(
        StatusCase{"Cancelled", Code::OperationCancelled, "Purchase cancelled",
                   "The purchase was cancelled. You were not charged."},
        StatusCase{"FailedToOpen", Code::FailedToOpenShop, "Shop closed", "The shop could not open. Try again later."},
        StatusCase{"Unavailable", Code::PurchasingUnavailable, "Purchases unavailable",
                   "Purchases are turned off on this device. Check the settings of Google Play."},
        StatusCase{"AppNotKnown", Code::AppNotKnown, "Store unavailable", "Google Play does not know this app yet."},
        StatusCase{"Catalogue", Code::FailedToFetchCatalog, "Shop unavailable",
                   "The shop could not load. Try again later."},
        StatusCase{"NoProducts", Code::NoProductsAvailable, "Nothing for sale",
                   "There is nothing in the shop right now."},
        StatusCase{"PurchaseFailed", Code::FailedToPurchaseItem, "Purchase failed",
                   "The purchase did not go through (UserCancelled). You were not charged."},
        StatusCase{"Success", Code::None, nullptr, nullptr}, StatusCase{"Unknown", 999, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Without translations the box shows the terms themselves.
class UntranslatedShopStatusViewTest : public ShopGenericViewsTest {
 protected:
  UntranslatedShopStatusViewTest() : ShopGenericViewsTest([](const std::string&) { return std::string(); }) {}
};

// The same view shows two messages in turn, so the second round proves that the labels are written
// again and that a box closed by a tap can be reopened.
TEST_F(UntranslatedShopStatusViewTest, ShowsTheTermsAndANewMessageReplacesTheLast) {
  auto& status = Make<ShopStatusView>(kShopStatusViewPrefab);
  for (const auto& [code, error] : {std::pair{Code::FailedToPurchaseItem, "failed_to_purchase_item"},
                                    std::pair{Code::OperationCancelled, "purchase_cancelled"}}) {
    const engine::Task<> shown = status.DisplayErrorMessage(code, "");
    Frames();
    EXPECT_EQ(status._headerLabel->text(), "shop/status/" + std::string(error) + "/header");
    EXPECT_EQ(status._messageLabel->text(), "shop/status/" + std::string(error) + "/message");
    EXPECT_EQ(status._buttonLabel->text(), "shop/status/ok");
    // The store's name is translated as well, so without a translation the parameter holds its
    // term.
    EXPECT_EQ(status._messageLabelParams.at("APP_STORE"), "shop/store/google");
    status._button->Click();
    Run(shown);
  }
}

TEST(ShopLabelParamsTest, FillsNamedPlaceholdersAndLeavesTheRest) {
  // The INFO value contains a placeholder itself. It must come out unchanged, which shows that
  // filled-in text is not searched again.
  const Game::Shop::LabelParams params{{"INFO", "no {[APP_STORE]} here"}, {"APP_STORE", "Google Play"}};
  struct Case {
    const char* text;
    const char* filled;
  };
  // The first case becomes "Google Play: no {[APP_STORE]} here.", with the inner placeholder kept.
  // The second keeps an unknown name and also "{[INFO]", which lacks its closing brace although
  // INFO is known. The last replaces a repeated placeholder both times.
  for (const Case c : {Case{"{[APP_STORE]}: {[INFO]}.", "Google Play: no {[APP_STORE]} here."},
                       Case{"{[OTHER]} and {[INFO]", "{[OTHER]} and {[INFO]"}, Case{"", ""},
                       Case{"{[APP_STORE]}{[APP_STORE]}", "Google PlayGoogle Play"}})
    EXPECT_EQ(Game::Shop::WithParams(c.text, params), c.filled) << c.text;
}

TEST_F(ShopGenericViewsTest, TheOverlayReportsTapsFadesInAndOutAndSortsDirectlyBehindAView) {
  auto& overlay = Make<ShopOverlayView>(kShopOverlayViewPrefab);
  auto& purchase = Make<ShopPurchaseView>(kShopPurchaseViewPrefab);
  int taps = 0;
  const engine::Subscription tapped = overlay.Clicked().Subscribe([&] { ++taps; });
  overlay._button->Click();
  EXPECT_EQ(taps, 1);

  const engine::Task<> open = overlay.OpenAsync();
  // One frame is too short for the fade, so a task that is already complete here would mean the
  // overlay jumped open.
  Frames();
  EXPECT_FALSE(open.IsCompleted()) << "the overlay fades in";
  Run(open);
  EXPECT_FLOAT_EQ(testing::OpenWeight(overlay.gameObject()), 1);
  Run(overlay.CloseAsync());
  EXPECT_FLOAT_EQ(testing::OpenWeight(overlay.gameObject()), 0);

  // With the purchase view at 100 the overlay must land on 99, and its canvas must carry the same
  // number as the view reports.
  purchase.SetSortingOrder(100);
  overlay.SortBehind(purchase);
  EXPECT_EQ(overlay.SortingOrder(), 99);
  EXPECT_EQ(overlay._canvas->sortingOrder(), 99);
}

// A purchase state given as pointers to member functions, so that one test body can play any of
// them: the state under test, the panel it must leave up and the state played before it.
struct StateCase {
  const char* name;
  engine::Task<> (ShopPurchaseView::*play)();
  const char* panel;
  engine::Task<> (ShopPurchaseView::*before)();  // the state it comes from, none after opening
  friend void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }
};

class ShopPurchaseViewTest : public ShopGenericViewsTest, public ::testing::WithParamInterface<StateCase> {
 protected:
  // Collects the panels that are up in a fixed order. Comparing the whole list catches a second
  // panel left on, which a check of the expected one would miss.
  static std::vector<std::string> Shown(ShopPurchaseView& view) {
    std::vector<std::string> shown;
    for (const char* panel : {"InProgress", "Success", "Failure"})
      if (Up(view, panel)) shown.emplace_back(panel);
    return shown;
  }
};

// Plays one state from start to end. The task must not finish before its sequence, the expected
// panel must then be the sole one up, and closing must clear it for the next purchase.
TEST_P(ShopPurchaseViewTest, AStateIsReachedWhenItsSequenceEndsAndClosingTakesItsPanelDown) {
  const StateCase& c = GetParam();
  auto& purchase = Make<ShopPurchaseView>(kShopPurchaseViewPrefab);
  Frames();
  EXPECT_TRUE(Shown(purchase).empty());
  Run(purchase.Open());
  EXPECT_FLOAT_EQ(testing::OpenWeight(purchase.gameObject()), 1);
  // Success and Failure come from InProgress, so the comparison below also proves that the
  // progress panel was taken down.
  if (c.before != nullptr) Run((purchase.*c.before)());
  const engine::Task<> reached = (purchase.*c.play)();
  Frames();
  EXPECT_FALSE(reached.IsCompleted()) << "done before its sequence played";
  Run(reached);
  EXPECT_EQ(Shown(purchase), std::vector<std::string>{c.panel});
  Run(purchase.Close());
  EXPECT_FLOAT_EQ(testing::OpenWeight(purchase.gameObject()), 0);
  EXPECT_TRUE(Shown(purchase).empty()) << "the next purchase would open on " << c.panel;
}

INSTANTIATE_TEST_SUITE_P(States, ShopPurchaseViewTest,
                         ::testing::Values(StateCase{"InProgress", &ShopPurchaseView::SetStateInProgress, "InProgress",
                                                     nullptr},
                                           StateCase{"Success", &ShopPurchaseView::SetStateSuccess, "Success",
                                                     &ShopPurchaseView::SetStateInProgress},
                                           StateCase{"Failure", &ShopPurchaseView::SetStateFailure, "Failure",
                                                     &ShopPurchaseView::SetStateInProgress}),
                         [](const auto& info) { return std::string(info.param.name); });

// A view source can name the generic views: the shop flow runs a purchase
// the player cancels through them, beside the game's own shop screen.
TEST_F(ShopGenericViewsTest, ACancelledPurchaseShowsTheCancelledBoxAndWaitsForTheTapBeforeTheFailureState) {
  using namespace Calmorren::Shop;
  namespace fakes = Calmorren::Shop::testing;
  // Each source pairs an interface with the component that implements it. The shop screen is the
  // game's own, the other three are the generic views.
  auto shops = Source<IShopView, Calmorren::Game::GlimoShopView>(kGlimoShopViewPrefab);
  auto purchases = Source<IShopPurchaseView, ShopPurchaseView>(kShopPurchaseViewPrefab);
  auto statuses = Source<IShopStatusView, ShopStatusView>(kShopStatusViewPrefab);
  auto overlays = Source<IShopOverlayView, ShopOverlayView>(kShopOverlayViewPrefab);
  const ShopViews views{Get<IShopView>(shops), Get<IShopPurchaseView>(purchases), Get<IShopStatusView>(statuses),
                        Get<IShopOverlayView>(overlays)};
  // The interfaces do not expose the button, label and panels the test needs. A cast to a
  // reference throws if the prefab made another type.
  auto& purchase = dynamic_cast<ShopPurchaseView&>(*views.purchaseView);
  auto& status = dynamic_cast<ShopStatusView&>(*views.statusView);
  auto facade = std::make_shared<fakes::FakePurchasingManager>();
  // The key must equal the product id of the item made below, or the facade has no price under
  // that id.
  facade->metadata["coins_small"] = shop::StoreProductMetadata{"$4.99", "USD", 4.99};
  const Calmorren::LiveOps::ShopItem item = fakes::StoreItem(1, "coins_small");
  facade->catalog = fakes::Catalog({{"coins", {item}}});
  fakes::TickableDouble ticks;
  ShopController controller(views, facade, ticks, nullptr);
  // The catalogue is loaded first, then the purchase is started on the populated shop.
  FramesUntil(controller.Populate(engine::CancellationToken::None()));

  const engine::Task<Result> purchased = controller.PurchaseItem(item);
  // Stops as soon as the facade receives the purchase and gives up after 120 frames, so a purchase
  // that never starts fails the assertion below and does not hang the test.
  for (int frame = 0; frame < 120 && facade->purchases.empty(); ++frame) Frames();
  ASSERT_EQ(facade->purchases.size(), 1u);
  facade->Fail(Calmorren::Purchasing::FailureReason::UserCancelled);
  // The box waits for its tap through these frames, and the purchase view must hold its progress
  // panel just as long.
  Frames(60);
  ASSERT_TRUE(BoxUp(status));
  EXPECT_EQ(status._headerLabel->text(), "Purchase cancelled");
  EXPECT_EQ(views.overlayView->SortingOrder(), status.SortingOrder() - 1) << "behind the box";
  EXPECT_TRUE(Up(purchase, "InProgress")) << "the failure waits for the tap";
  EXPECT_FALSE(purchased.IsCompleted());

  status._button->Click();
  FramesUntil(purchased);
  ASSERT_TRUE(purchased.IsCompletedSuccessfully());
  // The cancellation was already told to the player by the box, so the finished task carries None
  // and not the cancel code.
  EXPECT_EQ(purchased.Result().errorCode, Code::None) << "the shop was built again";
  EXPECT_FALSE(BoxUp(status));
  EXPECT_FLOAT_EQ(testing::OpenWeight(purchase.gameObject()), 0);
  // The overlay had moved to just behind the status box; now it must be back just behind the shop
  // screen.
  EXPECT_EQ(views.overlayView->SortingOrder(), views.shopView->SortingOrder() - 1);
}

}  // namespace
}  // namespace app
