/*
 * Runs the level scene without the start-up scene and checks the scopes it builds, what a level
 * puts on screen and how taps drive its screens. A test opens the scene with a callable that can
 * supply the application scope, steps the loop until the level is up, then looks things up in the
 * scene's container or in its last child, the level scope. Tests that need a later level set the
 * player's progress before opening the scene. Taps travel as queued pointer events at screen
 * points.
 */
#include "app/boot/gameplay_lifetime_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/api/first_level_tutorial_config.h"
#include "app/api/game_camera.h"
#include "app/api/game_end_flow.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/level_board.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/screen_taps.h"
#include "app/states/lose_revivable_gameplay_screen.h"
#include "engine/android/java_class_registry.h"
#include "engine/input/input.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/lifecycle/tickable_service.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_play_on_service.h"
#include "level/flow/lose_revivable_gameplay_screen_presenter.h"
#include "level/flow/tutorial_screens.h"
#include "level/screens/bottom_bar_gameplay_screen.h"
#include "liveops/api/shop_catalog.h"
#include "meta/api/i_user_progression.h"
#include "meta/lobby/ads_button.h"
#include "puzzle/mechanics/order_presenter_dictionary.h"
#include "shop/loseoffer/glimo_shop_lose_offer.h"
#include "support/software_capture.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The level scene started by itself, as from the editor: no start-up
// scene ran before it.
class LevelSceneAloneTest : public ::testing::Test {
 protected:
  LevelSceneAloneTest() {
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
  }
  GameplayLifetimeScope& OpenLevelScene(GameplayLifetimeScope::ApplicationScopePrefab prefab) {
    // The scene builds its container while the component is being added, which is why a test can
    // read scene.Container() before stepping a frame.
    return engine::GameObject::Create("GameplayLifetimeScope")->AddComponent<GameplayLifetimeScope>(std::move(prefab));
  }
  std::vector<std::string> LiveChildren(const engine::di::LifetimeScope& scope) {
    std::vector<std::string> names;
    for (const auto& child : scope.children())
      if (!child->disposed()) names.push_back(child->name());
    return names;
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) loop_.StepFrame(kFrame);
  }
  // A finger down on one frame and up on the next, then time to settle.
  void Tap(engine::Vector2 screen) {
    loop_.Service<engine::Input>().QueuePointer(screen, true);
    Frames(1);
    loop_.Service<engine::Input>().QueuePointer(screen, false);
    Frames(30);
  }

  // Members are destroyed in reverse order: the loop goes first, while the log capture and the
  // data folder still stand.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
};

TEST_F(LevelSceneAloneTest, MakesTheApplicationScopeFromItsPrefabAndPlaysTheFirstLevel) {
  // Counts the calls to the factory. It must still be 1 at the end, after FindParent has run again
  // with an application scope loaded.
  int made = 0;
  GameplayLifetimeScope& scene = OpenLevelScene([&made] {
    ++made;
    return &CreateApplicationScope({});
  });
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  ASSERT_NE(application, nullptr);
  ASSERT_TRUE(scene.Container());
  EXPECT_EQ(scene.Container()->parent(), application->Container().get());
  // 400 frames are about 6.7 seconds of game time, enough for the level to load and open its own
  // child scope.
  for (int frame = 0; frame < 400; ++frame) loop_.StepFrame(kFrame);
  EXPECT_EQ(LiveChildren(*scene.Container()), std::vector<std::string>{"Level Scope 1"});
  EXPECT_EQ(scene.FindParent(), application) << "a loaded application scope is used, not a second one";
  EXPECT_EQ(made, 1);
}

TEST_F(LevelSceneAloneTest, AnOrderLevelLaysItsOrderRowIntoTheGamesMainScreen) {
  ProjectLifetimeScope& application = CreateApplicationScope({});
  // Won up to the first level with colour orders.
  const auto progression = application.Container()->Resolve<meta::IUserProgression>();
  progression->SetLevelProgress(60, 150);
  // With 60 levels finished the scene plays the next one, hence "Level Scope 61" below; a fresh
  // player gets "Level Scope 1" by the same rule.
  progression->SetFinishedLevels(60);
  GameplayLifetimeScope& scene = OpenLevelScene([&application] { return &application; });
  for (int frame = 0; frame < 400; ++frame) loop_.StepFrame(kFrame);
  // Fatal on purpose: the next line takes the last child, which exists only if a level scope was
  // made.
  ASSERT_EQ(LiveChildren(*scene.Container()), std::vector<std::string>{"Level Scope 61"});
  auto& level = *scene.Container()->children().back();
  EXPECT_EQ(level.Resolve<puzzle::OrderPresenterDictionary>()->size(), 4u) << "a presenter per slot of the row";
}

TEST_F(LevelSceneAloneTest, TheLevelSceneHasOneLoseRevivablePresenterHoldingTheScenesOwnLoseOfferPresenter) {
  GameplayLifetimeScope& scene = OpenLevelScene([] { return &CreateApplicationScope({}); });
  for (int frame = 0; frame < 400; ++frame) loop_.StepFrame(kFrame);
  ASSERT_TRUE(scene.Container());
  // TryResolve gives null for a type that is not registered, so a missing presenter is reported by
  // the assertion below.
  const auto presenter = scene.Container()->TryResolve<level::gameplay::LoseRevivableGameplayScreenPresenter>();
  ASSERT_NE(presenter, nullptr);
  // A second resolve must return the same object: the presenter is shared within the scene, not
  // made anew for each request.
  EXPECT_EQ(scene.Container()->Resolve<level::gameplay::LoseRevivableGameplayScreenPresenter>(), presenter);
  using Calmorren::Quarn::GlimoShopLoseOfferPresenter;
  const auto card = scene.Container()->Resolve<GlimoShopLoseOfferPresenter>();
  EXPECT_EQ(presenter->LoseOfferPresenter(), card);
  // The interface and the concrete type must lead to one object, or the screen's presenter and
  // other users of the interface would drive different cards.
  EXPECT_EQ(scene.Container()->Resolve<Calmorren::Quarn::IGlimoShopLoseOfferPresenter>(), card);
  EXPECT_NE(ProjectLifetimeScope::FindLoaded()->Container()->Resolve<GlimoShopLoseOfferPresenter>(), card)
      << "each scope has its own";
}

// A fresh player's first level: while its first tutorial step points at a
// bottle, the power-up bar takes no tap, so the bottle takes the next one.
TEST_F(LevelSceneAloneTest, TheFirstTutorialStepHoldsBackATapOnAPowerUpAndTheBottleTakesTheNextTap) {
  GameplayLifetimeScope& scene = OpenLevelScene([] { return &CreateApplicationScope({}); });
  // Stops on the first frame the finger screen is active and gives up after 600 frames, ten
  // seconds of game time.
  for (int frame = 0; frame < 600 && taps::FindActive<level::gameplay::TutorialFingerScreen>() == nullptr; ++frame)
    loop_.StepFrame(kFrame);
  ASSERT_NE(taps::FindActive<level::gameplay::TutorialFingerScreen>(), nullptr) << "the tutorial's first step shows";
  Frames(30);
  auto& level = *scene.Container()->children().back();
  const LevelBoard board(level);
  // The bottle comes from the tutorial's own configuration, so the test follows the first step if
  // it is pointed elsewhere.
  const int bottle = level.Resolve<FirstLevelTutorialConfigScriptableObject>()->Steps().front().BottleIndex;

  auto* bar = taps::FindActive<level::screens::BottomBarGameplayScreen>();
  ASSERT_NE(bar, nullptr);
  const auto shuffle = taps::TapPoint(&bar->powerUpButtonViews[1]->button->gameObject());
  ASSERT_TRUE(shuffle);
  // Nothing is checked straight after this tap. The proof is that the next one still reaches the
  // bottle and selects it.
  Tap(*shuffle);

  const auto* camera = ProjectLifetimeScope::FindLoaded()->Container()->Resolve<GameCamera>()->Camera();
  const auto point = board.TapPoint(bottle);
  ASSERT_TRUE(point);
  // The bottle's point is in the world and goes through the game camera; the button's tap point
  // above is already on the screen.
  Tap(camera->WorldToScreenPoint(*point).xy());
  EXPECT_TRUE(board.IsSelected(bottle)) << "the highlighted bottle took the tap";
  // The next step settles, so the tutorial is left waiting for a tap, not
  // half-way through its change, when the loop goes.
  Frames(120);
}

// The lose-revivable screen over a running level (the third, past the
// tutorial), driven by the scene's own presenter and tapped as a player
// would; each step is captured.
TEST_F(LevelSceneAloneTest, TheLoseRevivableScreenWalksItsStepsOverTheLevelAndReportsEachChoice) {
  ProjectLifetimeScope& application = CreateApplicationScope({});
  const auto progression = application.Container()->Resolve<meta::IUserProgression>();
  progression->SetLevelProgress(2, 150);
  // Two finished levels make the third the next to play. This has to be set before the scene opens
  // and picks its level.
  progression->SetFinishedLevels(2);
  GameplayLifetimeScope& scene = OpenLevelScene([&application] { return &application; });
  Frames(400);
  // Drawn only from here: the level is in play.
  test_support::SoftwareCapture capture(loop_, 540, 960);
  ASSERT_TRUE(capture.Ready());
  auto& container = *scene.Container();
  const auto presenter = container.Resolve<level::gameplay::LoseRevivableGameplayScreenPresenter>();
  // Set before Enter, so that the screen is filled for a forced loss and shows the banner checked
  // below.
  container.Resolve<level::ILevelProgression>()->SetForceLose(true);
  int revives = 0, tries = 0, gaveUp = 0;
  // The handlers write to the counters by reference. The subscriptions are declared after the
  // counters, so they are destroyed before them.
  auto a = presenter->ReviveClicked.Subscribe([&] { ++revives; });
  auto b = presenter->TryAgainClicked.Subscribe([&] { ++tries; });
  auto c = presenter->CloseClicked.Subscribe([&] { ++gaveUp; });

  // Enter returns a task that finishes as frames are stepped, so it is kept and its completion
  // checked a second of game time later.
  engine::Task<> entered = presenter->Enter();
  Frames(60);
  ASSERT_TRUE(entered.IsCompletedSuccessfully());
  auto* view = taps::FindActive<LoseRevivableGameplayScreen>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->headerLabel->text(), "CONTINUE?");
  EXPECT_EQ(view->subtitleLabel->text(), "Use Play on to keep playing!");
  EXPECT_TRUE(view->forceBanner->activeSelf()) << "lost by force";
  EXPECT_TRUE(view->imageContinueContainer->activeSelf());
  EXPECT_FALSE(view->imageAreYouSureContainer->activeSelf());
  EXPECT_FALSE(view->lifeStepContainer->activeSelf());
  // The expected label is built from the service's own price, so a change of price does not break
  // the test.
  const int price = container.Resolve<level::IPlayOnService>()->GetRevivePrice(0);
  EXPECT_EQ(view->revivePriceLabel->text(), std::to_string(price) + " coins");
  const auto flow = container.Resolve<Calmorren::Data::IDataSource<GameEndFlow>>()->Load().Result;
  ASSERT_TRUE(flow.has_value());
  // The button follows the loaded configuration: either value passes as long as the screen agrees
  // with it.
  EXPECT_EQ(view->tryAgainButtonContainer->activeSelf(), flow->enableTryAgain);
  EXPECT_FALSE(view->GlimoShopLoseOfferView()->gameObject().activeSelf()) << "nothing shows the lose offer";
  capture.Save("lose_revivable_continue.png");

  Tap(*taps::TapPoint(&view->reviveButton->gameObject()));
  EXPECT_EQ(revives, 1);
  // The configuration may have left this button hidden, so it is shown by hand before it is
  // tapped.
  view->SetTryAgainButtonVisibility(true);
  Tap(*taps::TapPoint(&view->AdsButton()->gameObject()));
  EXPECT_EQ(tries, 1);
  // The first close gives nothing up. It moves the screen to its second step, so the heading
  // changes while gaveUp stays at 0; the close tapped from that step raises it to 1.
  Tap(*taps::TapPoint(&view->closeButton->gameObject()));
  EXPECT_EQ(view->headerLabel->text(), "ARE YOU SURE?");
  EXPECT_EQ(view->subtitleLabel->text(), "You'll lose 1 life!");
  EXPECT_FALSE(view->imageContinueContainer->activeSelf());
  EXPECT_TRUE(view->imageAreYouSureContainer->activeSelf());
  EXPECT_TRUE(view->lifeStepContainer->activeSelf());
  EXPECT_EQ(gaveUp, 0);
  capture.Save("lose_revivable_prompt.png");

  // The offer's card as its presenter would fill it: the catalogue's first
  // item, the small coin pack.
  Calmorren::LiveOps::ShopItem offer;
  Calmorren::Serialization::FromJson(nlohmann::json::parse(R"({"catalog_product_id": 111, "offer": {
      "product_type": "cash_product", "product_id": 1, "price_type": "store_product",
      "price": {"store_product_id": "glimo.coins.small", "value": 0.99},
      "product": {"display_name_key": "shop/coins/small",
                  "content": [{"uuid": "coins-small", "item_type": "coins", "quantity": 1000}]}}})"),
                                     offer);
  // The card is filled straight on the view, because nothing in this run shows an offer by itself.
  // Filling comes before showing, so no frame is stepped with the card visible but empty.
  view->GlimoShopLoseOfferView()->UpdateOffer(
      {offer, nullptr, "$0.99", 0.99, "$0.99", 0.99, "USD"},
      *application.Container()->Resolve<Calmorren::Tickable::ITickableService>());
  view->SetLoseOfferVisibility(true);
  Frames(10);
  capture.Save("lose_revivable_with_offer.png");

  Tap(*taps::TapPoint(&view->closeButton->gameObject()));
  EXPECT_EQ(gaveUp, 1) << "the second close gives the level up";
  // Exit also needs frames to finish. Afterwards the screen must no longer be found as active, and
  // the view pointer is not used again.
  engine::Task<> exited = presenter->Exit();
  Frames(60);
  EXPECT_TRUE(exited.IsCompletedSuccessfully());
  EXPECT_EQ(taps::FindActive<LoseRevivableGameplayScreen>(), nullptr);
}

TEST_F(LevelSceneAloneTest, WithoutAnApplicationScopeOrAPrefabItBuildsNothingAndSaysSo) {
  // An empty callable and no loaded application scope leave the scene without a parent, so its
  // container stays empty and the reason goes to the log.
  GameplayLifetimeScope& scene = OpenLevelScene({});
  EXPECT_FALSE(scene.Container());
  EXPECT_TRUE(log_.Contains("The level scene found no application scope"));
}

}  // namespace
}  // namespace app
