/*
 * Drives the complete game through its application state machine, from the intro into a level, on
 * to the lobby and its overlays, and on to the next level. The fixture boots the game and gives
 * the tests three tools: firing triggers from the container, stepping frames until a state is
 * current, and reading layer names, scope names and log lines. Firing a trigger is only half of a
 * step, since the tests step frames before they look at the outcome. Triggers and presenters of a
 * level come from the level scene's own scope, which exists only while that scene is loaded. The
 * last fixture adds taps that travel through the camera and the input queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/game/level_reached_analytics_config.h"
#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/boot/app_state_composer.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/gameplay_lifetime_scope.h"
#include "app/boot/level_board.h"
#include "app/boot/project_lifetime_scope.h"
#include "engine/android/java_class_registry.h"
#include "engine/input/input.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/world.h"
#include "flow/app_state_machine.h"
#include "level/flow/notice_screen.h"
#include "level/flow/tutorial_raycast_filter.h"
#include "level/screens/win_gameplay_screen_presenter.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"
#include "meta/settings/profile_settings_screen_presenter.h"
#include "meta/settings/settings_meta_screen_presenter.h"
#include "puzzle/model/model_dictionaries.h"
#include "meta/lives/lives_inventory_screen_presenter.h"

namespace app {
namespace {

// Seconds of game time in one step; the frame counts below convert at 60 to the second.
constexpr double kFrame = 1.0 / 60.0;

// The whole game booted headless and offline on a fresh data folder.
class ApplicationScopeTest : public ::testing::Test {
 protected:
  ApplicationScopeTest() {
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    StartGame(loop_, {});
    for (int frame = 0; frame < 60 && ProjectLifetimeScope::FindLoaded() == nullptr; ++frame) loop_.StepFrame(kFrame);
  }
  // Start-up's asynchronous steps (the reward icons, a frame each; the
  // first analytics batch) settle before the loop goes: a coroutine still
  // waiting then is leaked.
  ~ApplicationScopeTest() override { Frames(240); }

  // Dereferences the loaded project scope, so it can be used only after the start has loaded it
  // and before the game is torn down.
  engine::di::LifetimeScope& Container() { return *ProjectLifetimeScope::FindLoaded()->Container(); }
  flow::AppStateMachine& Machine() { return *Container().Resolve<flow::AppStateMachine>(); }
  template <class T>
  void Fire() {
    // Resolves from the application's container. A trigger that belongs to a level, such as
    // WinTrigger, is resolved from LevelSceneScope instead.
    Container().Resolve<T>()->Fire();
  }
  template <class T>
  bool Is(const flow::AppState* state) {
    // Compares addresses, which relies on the container giving out the same state object that the
    // machine runs.
    return state == Container().Resolve<T>().get();
  }
  // Frames until a layer's current state is T (wrapped or bare), at most `limit`.
  template <class T>
  bool RunUntilIn(int limit = 900) {
    // The default limit of 900 frames is 15 seconds of game time. The check comes before the step,
    // so a state that is already current costs no frame.
    for (int frame = 0; frame < limit; ++frame) {
      // A state can be current while its transition is still running. Waiting for the end of the
      // transition keeps the tests from firing a trigger halfway through it.
      if (IsCurrent<T>() && !Machine().IsTransitionInProgress()) return true;
      loop_.StepFrame(kFrame);
    }
    return false;
  }
  // T is the current state of an active layer: the game state stays the
  // application layer's while the level's layer runs above it.
  template <class T>
  bool IsCurrent() {
    // Looks through every active layer and not just the top one, because an overlay or the level's
    // layer can sit above the state in question.
    for (const flow::AppStateLayer* layer : Machine().ActiveLayers())
      if (IsState<T>(layer->CurrentState())) return true;
    return false;
  }
  template <class T>
  bool IsState(const flow::AppState* state) {
    if (Is<T>(state)) return true;
    // The lobby, settings and lives inventory are entered wrapped.
    const auto* decorated = dynamic_cast<const AppStateWithScreenAnalyticsDecorator*>(state);
    // Unwraps one decorator and compares the state inside it, so callers can name the plain state
    // type whether or not it was wrapped.
    return decorated != nullptr && Is<T>(&decorated->Inner());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_.StepFrame(kFrame);
  }
  std::vector<std::string> ActiveLayerNames() {
    std::vector<std::string> names;
    for (const auto* layer : Machine().ActiveLayers()) names.push_back(layer->DisplayName());
    return names;
  }
  // Counts log lines, so a screen that is entered twice counts twice. The space before the name
  // keeps "MenuScreen" from matching a longer name that merely ends the same way.
  std::size_t ScreensShown(const std::string& screen) {
    std::size_t count = 0;
    for (const auto& line : log_.Messages())
      if (line.ends_with("SendScreenShown " + screen)) ++count;
    return count;
  }
  // From the first start's straight-into-a-level to the lobby.
  // A tap on the lives screen's close button.
  void CloseLivesInventory() {
    // The container hands out the interface, while the screen and its close event are reached
    // through the concrete presenter.
    const auto presenter = std::dynamic_pointer_cast<meta::LivesInventoryScreenPresenter>(
        Container().Resolve<meta::ILivesInventoryScreenPresenter>());
    ASSERT_NE(presenter, nullptr);
    ASSERT_NE(presenter->Screen(), nullptr) << "the lives screen is not shown";
    // Raises the event directly, without a pointer tap. Callers step frames afterwards to let the
    // layer close.
    presenter->Screen()->CloseClicked.Raise();
  }
  // A first start opens a level before the lobby, so the way there is to wait for the level and
  // then confirm the return to the menu. Call it at most once per test, on a freshly booted game.
  void ReachLobby() {
    ASSERT_TRUE(RunUntilIn<GameState>());
    Fire<ReturnToMenuConfirmedTrigger>();
    ASSERT_TRUE(RunUntilIn<MenuState>());
  }

  // The level scene's scope, once its scene has woken.
  engine::di::LifetimeScope* LevelSceneScope() {
    // Searches the world's objects for the scope component and skips those no longer alive before
    // asking for it. The result is null when no level scene is loaded, and the pointer is
    // borrowed: it must not be kept across a scene change.
    for (engine::GameObject* object : loop_.Service<engine::World>().objects())
      if (auto* scene = object->IsAlive() ? object->GetComponent<GameplayLifetimeScope>() : nullptr)
        return scene->Container().get();
    return nullptr;
  }
  std::vector<std::string> LevelScopeNames() {
    std::vector<std::string> names;
    if (auto* scene = LevelSceneScope())
      for (const auto& child : scene->children())
        if (!child->disposed()) names.push_back(child->name());
    return names;
  }

  // Static, and reached through the current loop, so that the lambda in the overlay test can call
  // it without capturing the fixture. Inactive views are skipped, since a view can exist without
  // being on screen.
  static level::gameplay::GlimoNoInternetConnectionView* FindActiveNoInternetView() {
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (object->IsAlive() && object->activeInHierarchy())
        if (auto* view = object->GetComponent<level::gameplay::GlimoNoInternetConnectionView>()) return view;
    return nullptr;
  }

  // The loop is declared last and so destroyed first, while the log capture and the data folder
  // are still there for it.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
};

TEST_F(ApplicationScopeTest, StartsWithSevenLayersAndTheIntro) {
  std::vector<std::string> registry;
  // Layers() lists what is registered, ActiveLayers() what is running: seven are known at the
  // start, but only the application layer is active.
  for (const auto& layer : Machine().Layers()) registry.push_back(layer->DisplayName());
  EXPECT_EQ(registry, (std::vector<std::string>{"Application Layer", "Lives Inventory Layer", "Version Update Layer",
                                                "Profile Settings Layer", "Settings Layer", "Shop Overlay Layer",
                                                "Shop Menu Layer"}));
  EXPECT_EQ(ActiveLayerNames(), std::vector<std::string>{"Application Layer"});
  // The intro is entered at once and stays while the configuration is awaited.
  Frames(2);
  EXPECT_TRUE(IsCurrent<IntroState>());
}

TEST_F(ApplicationScopeTest, LevelReachedAttributionComesFromTheShippedAsset) {
  Frames(2);
  const auto* config = Container().Resolve<analytics::ILevelReachedAnalyticsConfigProvider>()->GetConfig();
  ASSERT_NE(config, nullptr);
  const auto expected = ConfigsHolderScriptableObject::LoadBuiltIn().LevelReachedAnalyticsConfig;
  ASSERT_TRUE(expected);
  // Calling front() on an empty list is undefined, so an empty asset has to stop the test here.
  ASSERT_FALSE(expected->levelReachedData.empty());
  // The level number is taken from the asset itself, so the test keeps working when the shipped
  // levels or tokens change.
  const int level = expected->levelReachedData.front().levelIndex;
  EXPECT_EQ(config->GetLevelReachedEvent(level)->AdjustToken, expected->GetLevelReachedEvent(level)->AdjustToken);
}

TEST_F(ApplicationScopeTest, TheFirstStartGoesStraightIntoALevelThenTheLobby) {
  ASSERT_TRUE(RunUntilIn<GameState>());
  EXPECT_EQ(loop_.Service<engine::SceneManager>().GetActiveScene().name(), kGamePlayScene);
  EXPECT_TRUE(log_.Contains("GameApplication initialized"));
  Fire<ReturnToMenuConfirmedTrigger>();
  ASSERT_TRUE(RunUntilIn<MenuState>());
  EXPECT_EQ(loop_.Service<engine::SceneManager>().GetActiveScene().name(), kMetaScene);
  EXPECT_EQ(ScreensShown("MenuScreen"), 1u);
}

TEST_F(ApplicationScopeTest, OverlaysOfTheLobbyCloseBackToIt) {
  ReachLobby();
  struct Visit {
    std::function<void()> open;
    std::string layer;
    // The player's close; none for a screen that closes itself.
    std::function<void()> close;
  };
  // Each visit pairs the trigger that opens an overlay with the layer it should raise and the
  // player's way out. They run one after another in the same lobby, so an overlay that failed to
  // close would also upset the next visit.
  const std::vector<Visit> visits{
      {[this] { Fire<SettingsTrigger>(); }, "Settings Layer",
       [this] {
         const auto settings = Container().Resolve<ISettingsMetaScreenPresenter>();
         ASSERT_NE(dynamic_cast<meta::SettingsMetaScreenPresenter*>(settings.get()), nullptr);
         // The cast was checked on the line before. A failed assertion inside the lambda ends only
         // the lambda, not the test.
         static_cast<meta::SettingsMetaScreenPresenter&>(*settings).ScreenInstance()->InvokeCloseClicked();
       }},
      {[this] { Fire<LivesInventoryTrigger>(); }, "Lives Inventory Layer", [this] { CloseLivesInventory(); }},
      {[this] { Fire<ProfileSettingsTrigger>(); }, "Profile Settings Layer",
       [this] {
         const auto profile = Container().Resolve<IProfileSettingsScreenPresenter>();
         ASSERT_NE(dynamic_cast<meta::ProfileSettingsScreenPresenter*>(profile.get()), nullptr);
         static_cast<meta::ProfileSettingsScreenPresenter&>(*profile).Screen()->CloseClicked.Raise();
       }},
      // Offline, the shop shows its no-internet view, whose button leaves.
      {[this] { Fire<GlimoShopTrigger>(); }, "Shop Menu Layer",
       [] {
         auto* offline = FindActiveNoInternetView();
         ASSERT_NE(offline, nullptr) << "no no-internet view";
         offline->TryAgainButton().Raise();
       }},
  };
  for (const auto& visit : visits) {
    visit.open();
    // One frame is enough for the trigger to raise the layer, so the new layer is checked at once
    // and not after a long wait.
    loop_.StepFrame(kFrame);
    EXPECT_EQ(ActiveLayerNames(), (std::vector<std::string>{"Application Layer", visit.layer}));
    if (visit.close) {
      // Half a second of idling shows that the overlay doesn't close by itself before the player's
      // close is played.
      Frames(30);
      EXPECT_EQ(ActiveLayerNames().back(), visit.layer) << "the screen waits for the player";
      visit.close();
    }
    // Closing returns to the lobby, never into a level.
    Frames(90);
    // After a second and a half the overlay's layer has to be gone, and the lobby has to be the
    // current state again.
    EXPECT_EQ(ActiveLayerNames(), std::vector<std::string>{"Application Layer"}) << visit.layer;
    EXPECT_TRUE(IsCurrent<MenuState>()) << visit.layer;
  }
  // The lobby was resumed, not entered again; the two wrapped overlays were.
  EXPECT_EQ(ScreensShown("MenuScreen"), 1u);
  // The shown line appears when a wrapped state is entered, so a count of 1 proves a single entry
  // for each overlay.
  EXPECT_EQ(ScreensShown("SettingsMetaScreen"), 1u);
  EXPECT_EQ(ScreensShown("LivesInventoryScreen"), 1u);
}

TEST_F(ApplicationScopeTest, TriggersNoLayerListensToChangeNothing) {
  ReachLobby();
  // These triggers can be resolved and fired, yet no active layer reacts: after ten frames both
  // the layers and the lobby state are as before.
  Fire<HowToPlayTrigger>();
  Container().Resolve<LoseOfferPurchaseTrigger>()->Fire();
  Frames(10);
  EXPECT_EQ(ActiveLayerNames(), std::vector<std::string>{"Application Layer"});
  EXPECT_TRUE(IsCurrent<MenuState>());
}

TEST_F(ApplicationScopeTest, LivesInventoryFromALevelReturnsToTheLevel) {
  ASSERT_TRUE(RunUntilIn<GameState>());
  Fire<LivesInventoryTrigger>();
  loop_.StepFrame(kFrame);
  EXPECT_EQ(ActiveLayerNames().back(), "Lives Inventory Layer");
  Frames(30);
  CloseLivesInventory();
  Frames(90);
  // The gameplay layer has to survive the overlay: the player comes back to the running level and
  // is not sent to the lobby.
  EXPECT_EQ(ActiveLayerNames(), (std::vector<std::string>{"Application Layer", "Gameplay Layer"}));
  EXPECT_TRUE(IsCurrent<GameState>());
}

TEST_F(ApplicationScopeTest, ReloadLoadsTheLevelSceneAgain) {
  ASSERT_TRUE(RunUntilIn<GameState>());
  // The scene is kept by value to compare with later. Both scenes carry the same name, so only the
  // comparison of the two can tell a reload from no reload.
  const auto before = loop_.Service<engine::SceneManager>().GetActiveScene();
  Fire<ReloadGameSceneTrigger>();
  loop_.StepFrame(kFrame);
  // The reload may already be over after a single frame, so either state is accepted here.
  EXPECT_TRUE(IsCurrent<ReloadGameState>() || IsCurrent<GameState>());
  ASSERT_TRUE(RunUntilIn<GameState>());
  const auto after = loop_.Service<engine::SceneManager>().GetActiveScene();
  EXPECT_EQ(after.name(), kGamePlayScene);
  EXPECT_FALSE(after == before) << "the level scene was not loaded anew";
}

TEST_F(ApplicationScopeTest, AWonLevelPaysGoesToTheLobbyAndTheNextStartPlaysTheNextLevel) {
  ASSERT_TRUE(RunUntilIn<GameState>());
  // The level's own scope is created after the game state becomes current, so half a second is
  // allowed before its name is read.
  Frames(30);
  EXPECT_EQ(ActiveLayerNames(), (std::vector<std::string>{"Application Layer", "Gameplay Layer"}));
  EXPECT_EQ(LevelScopeNames(), std::vector<std::string>{"Level Scope 1"});
  const auto progression = Container().Resolve<meta::IUserProgression>();
  const auto coins = Container().Resolve<meta::IUserCoinsService>();
  const auto lives = Container().Resolve<meta::IUserLivesService>();
  // Coins and lives are read while the level is being played, as a baseline for the checks after
  // the win.
  const int coinsBefore = coins->CurrentCoins();
  const int livesBefore = lives->CurrentLives();

  // The trigger lives in the level scene's scope, so it has to be fired before the scene is
  // unloaded.
  LevelSceneScope()->Resolve<WinTrigger>()->Fire();
  // Gives the win screen a second to come up before its collect button is raised; collecting is
  // what leads on to the lobby.
  Frames(60);
  LevelSceneScope()->Resolve<level::screens::WinGameplayScreenPresenter>()->CollectClicked.Raise();
  ASSERT_TRUE(RunUntilIn<MenuState>());
  EXPECT_EQ(ActiveLayerNames(), std::vector<std::string>{"Application Layer"});
  EXPECT_EQ(progression->FinishedLevels(), 1);
  // The reward is asked from the service for level 1 and not written as a number, so a change in
  // the rewards doesn't break the test.
  EXPECT_EQ(coins->CurrentCoins(), coinsBefore + coins->GetCoinsForLevelWin(1));
  EXPECT_EQ(lives->CurrentLives(), livesBefore) << "a won level gives its life back";
  EXPECT_EQ(LevelSceneScope(), nullptr) << "the level scene's scope goes with its scene";

  Fire<Calmorren::Game::ForwardTrigger>();
  ASSERT_TRUE(RunUntilIn<GameState>());
  Frames(30);
  // One finished level means that the next start opens level 2, which shows in the name of the new
  // scope.
  EXPECT_EQ(LevelScopeNames(), std::vector<std::string>{"Level Scope 2"});
}

// The first start's level with its tutorial, tapped through the game camera
// as a player would.
class FirstLevelTutorialTest : public ApplicationScopeTest {
 protected:
  // Takes the newest child of the scene's scope as the running level. It is null while no level
  // scene is loaded or before the scene has a child, so callers have to be sure of the level
  // first.
  engine::di::LifetimeScope* LevelScope() {
    engine::di::LifetimeScope* scene = LevelSceneScope();
    return scene != nullptr && !scene->children().empty() ? scene->children().back().get() : nullptr;
  }
  // A tutorial step permits some object.
  bool StepShown() {
    // Safe to poll from the first frame on: with no level yet, or no filter yet, the answer is
    // simply false.
    if (LevelScope() == nullptr) return false;
    const auto* filter = LevelSceneScope()->Resolve<level::gameplay::TutorialRaycastFilterService>()->Filter();
    return filter != nullptr && filter->IsAnyPermitted();
  }
  void TapBottle(int index) {
    const auto point = LevelBoard(*LevelScope()).TapPoint(index);
    ASSERT_TRUE(point.has_value()) << index;
    // The board gives a point in the world, while input works in screen coordinates. The camera
    // converts it, and xy() drops the depth.
    const engine::Vector2 screen = Container().Resolve<GameCamera>()->Camera()->WorldToScreenPoint(*point).xy();
    auto& input = loop_.Service<engine::Input>();
    // The press gets a frame of its own before the release is queued, so the game sees a press and
    // then a release. Five more frames let the tap take effect.
    input.QueuePointer(screen, true);
    Frames(1);
    input.QueuePointer(screen, false);
    Frames(5);
  }
  bool IsSelected(int index) {
    // Expects the bottle to exist: the lookup's result is used without a check, so pass only
    // indices that the level has.
    return LevelScope()->Resolve<puzzle::BottleModelDictionary>()->TryGetValue(index)->IsSelected();
  }
};

TEST_F(FirstLevelTutorialTest, ATapOutsideThePermittedBottleDoesNothing) {
  // Waits for the step and not for a fixed time, with a limit of 1200 frames, or 20 seconds of
  // game time.
  loop_.StepUntil([this] { return StepShown(); }, 1200, kFrame);
  ASSERT_TRUE(StepShown()) << "the tutorial's first step never came";
  // Its first step points at bottle 0.
  TapBottle(1);
  EXPECT_FALSE(IsSelected(1)) << "a bottle the tutorial does not point at took the tap";
  // The permitted bottle is tapped second, because its tap may move the tutorial on. Its selection
  // also shows that taps do reach the board, so the first one was refused and not merely lost.
  TapBottle(0);
  EXPECT_TRUE(IsSelected(0));
}

}  // namespace
}  // namespace app
