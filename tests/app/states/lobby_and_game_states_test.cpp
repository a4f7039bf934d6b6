/*
 * Covers the states around a level: the lobby, the game scene, the reload and the interstitial at
 * a level's end. Each is driven through Load, Enter and Exit on simulated frames, and the shared
 * journal is compared with the expected order of scene loads, transitions, analytics and fired
 * triggers. The lobby is one fixture member because its button wiring spans Enter to Exit; the
 * other states are built inside the tests that need them. A closing test checks that a visit to
 * the lobby and the game leaves no wait behind.
 */
#include <gtest/gtest.h>

#include "app/states/game_end_interstitial_state.h"
#include "app/states/game_state.h"
#include "app/states/menu_state.h"
#include "app/states/reload_game_state.h"
#include "app/states/unity_scene_loader.h"
#include "engine/runtime/scene_manager.h"
#include "level/level_progression.h"
#include "states_doubles.h"
#include "states_fixture.h"

namespace app {
namespace {

using testing::Journal;

class LobbyAndGameStatesTest : public testing::StatesFixture {
 protected:
  SettingsTrigger settings_;
  Calmorren::Game::ForwardTrigger forward_;
  ProfileSettingsTrigger profile_;
  GlimoShopTrigger shop_;
  LivesInventoryTrigger livesInventory_;
  // Subscribes to the triggers declared above it, which therefore have to be constructed first.
  std::vector<engine::Subscription> fired_ =
      testing::RecordFiring(journal_, {&settings_, &forward_, &profile_, &shop_, &livesInventory_});
  testing::FakeSceneLoader scenes_{journal_};
  testing::FakeTransitionService transition_{journal_};
  testing::FakeMenuPresenter menu_{journal_};
  testing::FakeBottomBar bottomBar_{journal_};
  testing::FakeLives lives_{journal_};
  testing::FakeInfiniteLives infiniteLives_;
  testing::RecordingAnalytics analytics_{journal_};
  testing::RecordingStats stats_{journal_};
  testing::FakeAdManager ads_{journal_};
  testing::RecordingLog log_{journal_};
  MenuState menuState_{settings_, forward_,        scenes_, transition_, menu_,  bottomBar_,    profile_,
                       shop_,     livesInventory_, lives_,  analytics_,  stats_, infiniteLives_};
};

TEST_F(LobbyAndGameStatesTest, LobbyLoadsItsSceneOnlyWhenAnotherSceneIsActive) {
  // The fake loader only records the request and activates nothing, so this Load alone would never
  // make the second one skip.
  Run(menuState_.Load());
  EXPECT_EQ(Take(), (Journal{"LoadScene MetaScene single"}));

  auto& manager = loop_.Service<engine::SceneManager>();
  manager.AddScene("MetaScene", [](const engine::Scene&) {});
  // A real loader is needed to make MetaScene the active scene. The lobby then finds it active and
  // asks its own loader for nothing, which leaves the journal empty.
  UnitySceneLoader loader;
  Run(loader.LoadSceneAsync("MetaScene", LoadSceneMode::Single));
  EXPECT_EQ(manager.GetActiveScene().name(), "MetaScene");
  Run(menuState_.Load());
  EXPECT_EQ(Take(), Journal{});
}

// The call itself returns normally; the failure is carried by the task and seen once frames have
// run.
TEST_F(LobbyAndGameStatesTest, SceneLoaderFaultsForAnUnknownScene) {
  UnitySceneLoader loader;
  const auto load = loader.LoadSceneAsync("NoSuchScene", LoadSceneMode::Single);
  FramesUntil(load);
  EXPECT_TRUE(load.IsFaulted());
}

TEST_F(LobbyAndGameStatesTest, LobbyButtonsAreWiredOnlyAfterTheScreenIsOpenAndTheCoverClosed) {
  const auto enter = menuState_.Enter();
  // Raised after Enter has been called but before its task has run to the end. The journal below
  // has no settings entry, so an early click is lost, not queued.
  menu_.ClickedSettings.Raise();
  Run(enter);
  EXPECT_EQ(Take(), (Journal{"BottomBar.Enter", "Menu.Enter", "Transition.Close", "TryAppStart"}));

  // Four buttons fire their triggers at once, and only the shop reports to analytics before doing
  // so.
  menu_.ClickedSettings.Raise();
  menu_.ClickedUserProfile.Raise();
  menu_.LivesRefillButtonClicked.Raise();
  menu_.ClickedShop.Raise();
  EXPECT_EQ(Take(), (Journal{"fired settings", "fired profile-settings", "fired lives-inventory",
                             "StoreOpen MenuScreen", "fired shop"}));

  Run(menuState_.Exit());
  EXPECT_EQ(Take(), Journal{"Menu.Exit"}) << "the bottom bar is left by the start button, not by Exit";
  // Exit has to drop the handlers: a start button still wired here would begin a game from a lobby
  // that has been left.
  menu_.ClickedSettings.Raise();
  menu_.ClickedStart.Raise();
  EXPECT_EQ(Take(), Journal{});
}

struct StartCase {
  const char* name;
  int lives;
  bool infiniteLives;
  Journal expected;
};

class LobbyStartTest : public LobbyAndGameStatesTest, public ::testing::WithParamInterface<StartCase> {};

// Lives are set after Enter, so the button must read them when clicked. One second is ample for
// the cover animation that precedes the forward trigger.
TEST_P(LobbyStartTest, StartButtonPlaysOrOpensTheLivesInventory) {
  Run(menuState_.Enter());
  Take();
  lives_.lives = GetParam().lives;
  infiniteLives_.active = GetParam().infiniteLives;
  menu_.ClickedStart.Raise();
  Seconds(1);
  EXPECT_EQ(Take(), GetParam().expected);
}

// Shared by both cases that may play, so infinite lives with 0 lives must behave exactly like
// owning one life.
const Journal kStarts{"LaunchedFrom MenuScreen", "BottomBar.Exit", "Transition.Open", "fired forward"};

// Without lives the lobby stays as it is: the bottom bar is not left and no cover opens before the
// inventory trigger fires.
INSTANTIATE_TEST_SUITE_P(
    Lives, LobbyStartTest,
    ::testing::Values(StartCase{"NoLives", 0, false, {"ScreenInteraction MenuScreen 11", "fired lives-inventory"}},
                      StartCase{"OneLife", 1, false, kStarts},
                      StartCase{"InfiniteLivesWithoutALife", 0, true, kStarts}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyAndGameStatesTest, StartFiresForwardOnlyAfterTheCoverIsShown) {
  Run(menuState_.Enter());
  Take();
  lives_.lives = 3;
  menu_.ClickedStart.Raise();
  // The checks at 0.4 s and 0.6 s bracket the end of the cover animation. Firing earlier would
  // switch states while the lobby is still partly visible.
  Seconds(0.4);
  EXPECT_EQ(Take(), (Journal{"LaunchedFrom MenuScreen", "BottomBar.Exit", "Transition.Open"}));
  Seconds(0.2);
  EXPECT_EQ(Take(), Journal{"fired forward"});
}

// The journal is read once per state, after its last call, so it fixes the combined order but not
// which call made which entry.
TEST_F(LobbyAndGameStatesTest, GameAndReloadStates) {
  GameState game(scenes_, ads_, transition_, analytics_);
  Run(game.Load());
  Run(game.Enter());
  Run(game.Exit());
  EXPECT_EQ(Take(), (Journal{"LoadScene GamePlayScene single", "Transition.Close", "TryAppStart", "HideBanner"}));

  ReloadGameState reload(forward_, stats_);
  Run(reload.Enter());
  Run(reload.Exit());
  EXPECT_EQ(Take(), (Journal{"LaunchedFrom SettingsGameScreen", "fired forward"}));
}

struct GameEndCase {
  const char* name;
  int currentLevelNumber;
  int playedLevel;
  bool outcome;
  Journal expected;
  // Last and defaulted, so the cases with a working ad can leave it out.
  bool fails = false;
};

class GameEndTest : public LobbyAndGameStatesTest, public ::testing::WithParamInterface<GameEndCase> {};

// Winning is read from progress, not from the ad: a current level of 8 after playing 7 means the
// level was won, while 7 after 7 means it was left. `outcome` is only the ad's own result and does
// not affect the placement.
TEST_P(GameEndTest, PlacementFollowsWhetherTheLevelWasWon) {
  const GameEndCase& c = GetParam();
  level::LevelProgression played;
  played.SetLevelNumber(c.playedLevel);
  test_support::FixedUserProgression progression;
  progression.SetCurrentLevel(c.currentLevelNumber);
  ads_.outcome = c.outcome;
  ads_.interstitialFails = c.fails;
  // Declared after `played` and `progression`, so it is destroyed before the objects it was given.
  GameEndInterstitialState state(played, progression, forward_, ads_, log_);
  Run(state.Enter());
  EXPECT_EQ(Take(), c.expected);
}

// In the failing case the log carries the error text in place of an ad result, so its `outcome` of
// true leaves no trace. The forward trigger comes last in all three.
INSTANTIATE_TEST_SUITE_P(
    Levels, GameEndTest,
    ::testing::Values(
        GameEndCase{"Won",
                    8,
                    7,
                    true,
                    {"ShowInterstitial game_end_win",
                     "Info Interstitial shown: adPlacementId is game_end_win, adResult is True", "fired forward"}},
        GameEndCase{"LeftUnwon",
                    7,
                    7,
                    false,
                    {"ShowInterstitial game_end_lose",
                     "Info Interstitial shown: adPlacementId is game_end_lose, adResult is False", "fired forward"}},
        // Whatever the ad does, the lobby follows.
        GameEndCase{
            "AdFailed",
            8,
            7,
            true,
            {"ShowInterstitial game_end_win",
             "Error Interstitial failed: adPlacementId is game_end_win, no ad network answered", "fired forward"},
            true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyAndGameStatesTest, NoWaitIsLeftAfterAFullVisitOfEachState) {
  const std::size_t before = PendingWaits();
  Run(menuState_.Load());
  Run(menuState_.Enter());
  // One life is enough for the start button to take the playing route, so the cover and the
  // delayed trigger are part of what must be finished when the waits are counted.
  lives_.lives = 1;
  menu_.ClickedStart.Raise();
  Seconds(1);
  Run(menuState_.Exit());
  GameState game(scenes_, ads_, transition_, analytics_);
  Run(game.Load());
  Run(game.Enter());
  Run(game.Exit());
  Frames(2);
  EXPECT_EQ(PendingWaits(), before);
}

}  // namespace
}  // namespace app
