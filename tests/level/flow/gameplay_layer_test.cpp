/*
 * Takes a level's flow of states from loading to the return to the lobby, and checks which state
 * becomes current and what the doubles noted on the way. A test starts the scene, moves it by
 * firing triggers or raising events on the screen presenters, and steps frames so that the state
 * machine reacts. It then reads the shared journal, and because taking the journal also empties
 * it, a take just before the step under test limits the counts to what follows. Taps on the win
 * screen come after a wait for input, since earlier ones are ignored.
 */
#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "level/flow/revive_strategies.h"
#include "level/level_end_conditions.h"
#include "level_flow_test.h"

namespace level::gameplay::testing {
namespace {

using ForwardTrigger = Game::Gameplay::GameplayStateMachine::ForwardTrigger;

// Fires triggers by name, so that the tables of transitions can be written as plain strings. Names
// served by FromScene need StartScene first, because that lookup gives null while no scene is
// loaded.
class GameplayLayerTest : public LevelFlowTest {
 protected:
  // The trigger by its display name ("shop" for the empty one); the
  // level's "forward" unless `app` is set.
  std::shared_ptr<flow::AppStateTrigger> Trigger(const std::string& name) {
    // Two different forward triggers are in play: this one belongs to the scene and confirms
    // inside the level, while startGame leads the application layer from the lobby or the reload
    // state back to the game.
    if (name == "forward") return FromScene<ForwardTrigger>();
    if (name == "app-forward") return startGame;
    if (name == "backward") return FromScene<BackwardTrigger>();
    if (name == "win") return FromScene<app::WinTrigger>();
    if (name == "gameplay-settings") return FromScene<app::SettingsGameplayTrigger>();
    if (name == "return-to-menu-attempted") return returnToMenuAttempted;
    if (name == "restart-level-attempted") return FromScene<RestartLevelAttemptedTrigger>();
    if (name == "shop") return shopTrigger;
    if (name == "lose-revivable") return FromScene<app::LoseRevivableTrigger>();
    if (name == "lose") return FromScene<app::LoseTrigger>();
    if (name == "revive") return FromScene<app::ReviveTrigger>();
    if (name == "back") return back;
    if (name == "restart-confirmed") return FromScene<RestartConfirmedTrigger>();
    if (name == "lose-offer-purchase") return loseOfferPurchase;
    if (name == "lose-offer-completed") return loseOfferCompleted;
    ADD_FAILURE() << "no trigger " << name;
    return nullptr;
  }
  // Three frames, 0.05 s at the rig's step, let the machine finish the move before the caller
  // looks at the current state.
  void Fire(const std::string& name) {
    Trigger(name)->Fire();
    Frames(3);
  }
  // Each step settles before the next one fires, as a trigger counts for the state that is current
  // at that moment: "win" moves "main" but does nothing in "settings".
  void Walk(const std::vector<std::string>& path) {
    for (const auto& name : path) Fire(name);
  }
};

TEST_F(GameplayLayerTest, SceneScopeLocksALifeLoadsTheNextLevelBuildsItsScopeAndReachesPlay) {
  StartScene();
  const Journal j = Take();
  EXPECT_EQ(CurrentName(), "main");
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer", "Gameplay Layer"}));
  EXPECT_EQ(CountOf(j, "LockLife"), 1);
  // The life stays locked while the level runs; the win and confirmation tests expect this count
  // back at 0.
  EXPECT_EQ(lives->locked, 1);
  EXPECT_TRUE(Has(j, "LoadLevel 7"));
  EXPECT_FALSE(levelProgression->IsReplay());
  EXPECT_EQ(levelProgression->LevelNumber(), 7);
  EXPECT_TRUE(Has(j, "built Level Scope 7"));
  EXPECT_TRUE(Has(j, "GameStart level-7"));
  EXPECT_TRUE(Has(j, "PlayInGameMusic"));
  for (const char* screen : {"main", "topBar", "bottomBar", "background", "debug"})
    EXPECT_EQ(CountOf(j, std::string(screen) + ".Enter"), 1) << screen;
  // The application's game state is suspended and not exited, because the level's layer is pushed
  // on top of it and the stack holds both.
  EXPECT_TRUE(Has(j, "game.Suspend"));
  EXPECT_EQ(CountOf(j, "ScreenShown GameScreen"), 1);
  // The force condition is the level's only lose condition, met only while
  // the debug switch is on.
  ASSERT_EQ(loader->loaded->LoseLevelEndConditions().size(), 1u);
  EXPECT_NE(dynamic_cast<ForceLevelEndCondition*>(loader->loaded->LoseLevelEndConditions()[0].get()), nullptr);
  // The list holds a condition, but a lose reason is reported just when a condition is met, so it
  // is still null here.
  EXPECT_EQ(levelProgression->GetLoseReason(), nullptr);
}

// Level 7 is missing here but not refused, so the replay level takes its place although level 8 is
// available. Compare the refused levels below, where play goes on with the next content level.
TEST_F(GameplayLayerTest, WithoutTheNextContentLevelTheReplayLevelIsPlayed) {
  loader->available.erase(7);
  StartScene();
  const Journal j = Take();
  EXPECT_TRUE(Has(j, "LoadLevel 10"));
  EXPECT_TRUE(levelProgression->IsReplay());
  EXPECT_EQ(CurrentName(), "main");
}

TEST_F(GameplayLayerTest, WithNeitherTheNextNorTheReplayLevelTheFirstLevelIsReplayed) {
  loader->available = {1};
  // The capture must exist before the scene starts, since the message is logged while the level is
  // being prepared.
  const engine::LogCapture log;
  StartScene();
  const Journal j = Take();
  for (const char* load : {"LoadLevel 10", "LoadLevel 1"}) EXPECT_TRUE(Has(j, load)) << load;
  ASSERT_NE(levelProgression->CurrentLevel(), nullptr);
  EXPECT_EQ(levelProgression->CurrentLevel()->Guid(), "level-1");
  EXPECT_TRUE(levelProgression->IsReplay()) << "a stand-in is no progress";
  EXPECT_EQ(CurrentName(), "main");
  EXPECT_TRUE(log.Contains("Neither level 7 nor the replay level 10 has a playable record; playing level 1"));
}

// One case of skipping. The refused levels are left out of `available` as well, so being listed in
// `refused` is what tells a skipped level from one that is simply missing.
struct RefusedRow {
  std::set<int> available;
  std::set<int> refused;
  // Counts from zero: a cursor of 2 replays "level-3".
  int replayCursor;
  std::string played;  // the level's guid
  bool isReplay;
  // The next content level is this value plus one. It starts at 6 and grows by one for each
  // refused level, so refusing 7 and 8 gives 8 and level 9 is played.
  int realLevelAfter;  // the refused levels count as passed
};

class RefusedLevelTest : public GameplayLayerTest, public ::testing::WithParamInterface<RefusedRow> {};

// The player is at level 7 (six won).
TEST_P(RefusedLevelTest, ARefusedContentLevelIsSkippedAndOnlyThePastTheLastOneReplays) {
  loader->available = GetParam().available;
  loader->refused = GetParam().refused;
  progression->replayLevel = GetParam().replayCursor;
  const engine::LogCapture log;
  StartScene();
  ASSERT_NE(levelProgression->CurrentLevel(), nullptr);
  EXPECT_EQ(levelProgression->CurrentLevel()->Guid(), GetParam().played);
  EXPECT_EQ(levelProgression->IsReplay(), GetParam().isReplay);
  EXPECT_EQ(progression->realLevel, GetParam().realLevelAfter);
  EXPECT_EQ(progression->finishedLevels, 6) << "a skipped level is not won";
  // The level number keeps to 7 whichever record is played, just as the number of finished levels
  // stays at 6.
  EXPECT_EQ(levelProgression->LevelNumber(), 7);
  // Holds for the last row too, where level 8 does not exist: the message names the level tried
  // next, not the one that ends up being played.
  EXPECT_TRUE(log.Contains("Level 7 cannot be played; going on with level 8"));
  EXPECT_EQ(CurrentName(), "main");
}

INSTANTIATE_TEST_SUITE_P(Skips, RefusedLevelTest,
                         ::testing::Values(RefusedRow{{1, 2, 3, 4, 5, 6, 8, 9, 10}, {7}, 9, "level-8", false, 7},
                                           RefusedRow{{1, 2, 3, 4, 5, 6, 9, 10}, {7, 8}, 9, "level-9", false, 8},
                                           RefusedRow{{1, 2, 3, 4, 5, 6, 10}, {7, 8, 9}, 9, "level-10", false, 9},
                                           // The last content level refused: past it the replay level is played.
                                           RefusedRow{{1, 2, 3, 4, 5, 6}, {7}, 2, "level-3", true, 7}));

TEST_F(GameplayLayerTest, AWinAfterASkippedLevelCarriesTheRealProgressOnFromThePlayedOne) {
  loader->available = {1, 2, 3, 4, 5, 6, 8, 9, 10};
  loader->refused = {7};
  StartScene();
  Fire("win");
  // The count goes from 6 to 7 for the skipped level and to 8 for the win.
  EXPECT_EQ(progression->realLevel, 8) << "level 9 is next, not level 8 again";
}

TEST_F(GameplayLayerTest, WithNoPlayableLevelAtAllThePreparationStopsBeforeChangingAnything) {
  loader->available.clear();
  StartScene();
  const Journal j = Take();
  EXPECT_EQ(CurrentName(), "prepare");
  EXPECT_EQ(levelProgression->CurrentLevel(), nullptr);
  // The lines are compared by their beginning because they end in a level number or id, and no
  // level at all may have been built or started.
  for (const auto& line : j) {
    EXPECT_FALSE(line.starts_with("built Level Scope")) << line;
    EXPECT_FALSE(line.starts_with("GameStart")) << line;
  }
}

// A walk from "main" along `path`, then one more trigger. When `expected` is the state the path
// ended in, the row checks that the trigger is ignored there.
struct TransitionRow {
  std::vector<std::string> path;
  std::string trigger;
  std::string expected;
};

class GameplayTransitionTest : public GameplayLayerTest, public ::testing::WithParamInterface<TransitionRow> {};

TEST_P(GameplayTransitionTest, LeadsToItsDestination) {
  StartScene();
  Walk(GetParam().path);
  Fire(GetParam().trigger);
  EXPECT_EQ(CurrentName(), GetParam().expected);
}

// These paths start from "main" and are shared by the transition, confirmation and try-again
// tests.
const std::vector<std::string> kSettings{"gameplay-settings"};
const std::vector<std::string> kConfirmExit{"gameplay-settings", "return-to-menu-attempted"};
const std::vector<std::string> kConfirmRestart{"gameplay-settings", "restart-level-attempted"};

INSTANTIATE_TEST_SUITE_P(
    TwelveEdges, GameplayTransitionTest,
    ::testing::Values(TransitionRow{{}, "win", "win"}, TransitionRow{{}, "gameplay-settings", "settings"},
                      TransitionRow{kSettings, "backward", "main"},
                      TransitionRow{kSettings, "return-to-menu-attempted", "confirmExit"},
                      TransitionRow{kSettings, "restart-level-attempted", "confirmRestart"},
                      TransitionRow{kConfirmExit, "backward", "settings"},
                      TransitionRow{kConfirmExit, "forward", "lose"},
                      TransitionRow{kConfirmRestart, "backward", "settings"},
                      TransitionRow{kConfirmRestart, "forward", "lose"},
                      // Triggers that move nothing.
                      TransitionRow{{}, "lose-revivable", "main"}, TransitionRow{{}, "lose", "main"},
                      TransitionRow{{}, "revive", "main"}, TransitionRow{{}, "back", "main"},
                      TransitionRow{{}, "restart-confirmed", "main"}, TransitionRow{{}, "lose-offer-purchase", "main"},
                      TransitionRow{{}, "lose-offer-completed", "main"}, TransitionRow{{}, "app-forward", "main"},
                      TransitionRow{{}, "forward", "main"}, TransitionRow{kSettings, "win", "settings"}));

TEST_F(GameplayLayerTest, ShopTriggerPushesTheLevelsOwnShopOverlayAndPlayResumesAfterIt) {
  StartScene();
  Fire("shop");
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer", "Gameplay Layer", "Shop Overlay Layer"}));
  Take();
  // The overlay is closed through the newest entry of `backs`, after which the level's layer is on
  // top again with its state unchanged.
  shopStates->backs.back()->Fire();
  Frames(3);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer", "Gameplay Layer"}));
  EXPECT_EQ(CurrentName(), "main");
}

// The debug tap on lose does not move the flow. It sets a switch that makes the force condition
// count as met, and reaching the win state clears that switch again.
TEST_F(GameplayLayerTest, DebugLoseKeepsPlayingWithTheForceConditionMetUntilTheLevelEnds) {
  StartScene();
  presenters->main->clickLose.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), "main");
  EXPECT_TRUE(levelProgression->ForceLose());
  EXPECT_NE(dynamic_cast<ForceLevelEndCondition*>(levelProgression->GetLoseReason().get()), nullptr);
  presenters->main->clickWin.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), "win");
  EXPECT_FALSE(levelProgression->ForceLose());
}

TEST_F(GameplayLayerTest, SceneEndTakesTheLevelsLayersOutOfTheMachine) {
  const std::vector<std::string> before = Registry();
  StartScene();
  // The scene registers three layers, although just one of them, the gameplay layer, is on the
  // stack during play. Ending the scene has to remove the other two as well.
  EXPECT_EQ(Registry().size(), before.size() + 3);
  Fire("win");
  WaitForInput();
  presenters->win->collect.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), "lobby");
  EndScene();
  // Compares names and order, so a layer left behind by the scene or an application layer lost
  // with it would both show.
  EXPECT_EQ(Registry(), before);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer"}));
}

struct WinRow {
  bool replay;
  bool expectRealProgress;
};

class WinBookkeepingTest : public GameplayLayerTest, public ::testing::WithParamInterface<WinRow> {};

TEST_P(WinBookkeepingTest, SettlesTheRewardsOnEntryAndCollectLeavesForTheLobby) {
  // Without level 7 the replay level is played, which turns the same win into a replay.
  if (GetParam().replay) loader->available.erase(7);
  StartScene();
  Take();
  const int realBefore = progression->realLevel;
  Fire("win");
  const Journal entry = Take();
  EXPECT_TRUE(Has(entry, "UnlockLives"));
  EXPECT_EQ(lives->locked, 0);
  EXPECT_TRUE(Has(entry, "GrantReward coins 17"));
  EXPECT_EQ(lastSeen->Load().Result->coinsFromLastWin, 17);
  // The rig seeds this record with level 3 and 0 coins; a settlement that wrote a whole new record
  // would lose the 3.
  EXPECT_EQ(lastSeen->Load().Result->level, 3) << "only the coins of the record change";
  EXPECT_EQ(progression->finishedLevels, 7);
  // A replayed win still raises the finished levels from 6 to 7, but the real progress stays, so
  // the content level that was due is still due.
  EXPECT_EQ(progression->realLevel, realBefore + (GetParam().expectRealProgress ? 1 : 0));
  EXPECT_TRUE(Has(entry, "GameEnd WinGameScreen Win 0"));
  EXPECT_TRUE(Has(entry, "ResetAttemptsOnCurrentLevel"));
  EXPECT_TRUE(Has(entry, "LevelProgression WinGameScreen"));
  // 17 are the coins of the win itself and 5 the bonus paid for watching the video.
  EXPECT_TRUE(Has(entry, "win.SetCoinsRewards 17 5"));
  for (const char* screen : {"main", "debug", "topBar", "bottomBar"})
    EXPECT_TRUE(Has(entry, std::string(screen) + ".Exit")) << screen;

  WaitForInput();
  presenters->win->collect.Raise();
  Frames(3);
  const Journal leave = Take();
  // The coins are granted on entry, but their transaction is looked for on leaving: 17 is the
  // change and 117 the balance after it, from 100 before.
  EXPECT_TRUE(Has(leave, "CoinsTransaction WinGameScreen 17 117 level_common"));
  EXPECT_TRUE(Has(leave, "OpenTransitionScreen"));
  EXPECT_TRUE(Has(leave, "win.Exit"));
  EXPECT_EQ(CurrentName(), "lobby");
}

INSTANTIATE_TEST_SUITE_P(ContentAndReplay, WinBookkeepingTest,
                         ::testing::Values(WinRow{false, true}, WinRow{true, false}));

TEST_F(GameplayLayerTest, TapsOnTheWinScreenBeforeItTakesInputAreIgnored) {
  StartScene();
  Fire("win");
  // Raised right after the three frames of Fire, so at most 0.05 s into the state and short of the
  // 0.1 s it waits.
  presenters->win->collect.Raise();
  Frames(1);
  EXPECT_EQ(CurrentName(), "win");
}

TEST_F(GameplayLayerTest, PaidVideoReportsTheWinAndTheBonusAndLeavesAnUnpaidOneShowsTheTipAndStays) {
  StartScene();
  Fire("win");
  WaitForInput();
  Take();
  presenters->win->watchAd.Raise();
  ads->Finish(false);
  Frames(3);
  Journal j = Take();
  EXPECT_TRUE(Has(j, "ShowAdFailure true 3"));
  // A failed video must not report the win's coins yet, because the player stays on the screen and
  // the report is due when leaving it.
  EXPECT_FALSE(Has(j, "CoinsTransaction WinGameScreen 17 117 level_common"));
  EXPECT_EQ(CurrentName(), "win");
  EXPECT_EQ(metaData->name, "WinGameScreen");

  // The second tap has to work, so a failed video must give the screen its input back.
  presenters->win->watchAd.Raise();
  ads->Finish(true);
  Frames(3);
  j = Take();
  EXPECT_TRUE(Has(j, "GrantReward coins 5"));
  // Both changes of the balance are reported, the win's coins first.
  const auto base = std::find(j.begin(), j.end(), "CoinsTransaction WinGameScreen 17 117 level_common");
  const auto bonus = std::find(j.begin(), j.end(), "CoinsTransaction WinGameScreen 5 122 coins_extra");
  // Both lines must be found before their positions are compared; an end iterator would make the
  // order below meaningless.
  ASSERT_NE(base, j.end());
  ASSERT_NE(bonus, j.end());
  EXPECT_LT(base, bonus);
  EXPECT_TRUE(Has(j, "win.HandleAdWatched"));
  // The record adds the bonus to the coins of the win: 17 + 5 = 22.
  EXPECT_EQ(lastSeen->Load().Result->coinsFromLastWin, 22);
  EXPECT_EQ(CurrentName(), "lobby");
}

TEST_F(GameplayLayerTest, DoubleTapsOnTheWinScreenPayOnceAndLeaveOnce) {
  StartScene();
  Fire("win");
  WaitForInput();
  Take();
  // No frame is stepped between these taps, so the first one must block the others at once and not
  // at the machine's next tick.
  presenters->win->watchAd.Raise();
  presenters->win->watchAd.Raise();
  presenters->win->collect.Raise();  // the video covers the screen
  ads->Finish(true);
  presenters->win->collect.Raise();
  presenters->win->watchAd.Raise();
  Frames(3);
  const Journal j = Take();
  EXPECT_EQ(CountOf(j, "ShowRewardedVideo rewarded_game_end_multiplier"), 1);
  EXPECT_EQ(CountOf(j, "GrantReward coins 5"), 1);
  EXPECT_EQ(CountOf(j, "OpenTransitionScreen"), 1);
  EXPECT_EQ(CountOf(j, "lobby.Enter"), 1);
  // 100 + 17 + 5; a bonus paid twice would give 127.
  EXPECT_EQ(coins->coins, 122);
}

TEST_F(GameplayLayerTest, CollectTwiceLeavesOnce) {
  StartScene();
  Fire("win");
  WaitForInput();
  Take();
  presenters->win->collect.Raise();
  presenters->win->collect.Raise();
  Frames(3);
  const Journal j = Take();
  EXPECT_EQ(CountOf(j, "CoinsTransaction WinGameScreen 17 117 level_common"), 1);
  EXPECT_EQ(CountOf(j, "OpenTransitionScreen"), 1);
  EXPECT_EQ(CountOf(j, "lobby.Enter"), 1);
}

// `screen` is the name expected in the analytics line for the abandoned level, and `restart`
// selects both the presenter to tap and the type of condition to look for.
struct ConfirmRow {
  std::vector<std::string> path;
  std::string screen;
  bool restart;
};

class ConfirmLeavingTest : public GameplayLayerTest, public ::testing::WithParamInterface<ConfirmRow> {};

TEST_P(ConfirmLeavingTest, ConfirmingAbandonsTheLevelOnceThenTheLoseStateTakesNoFurtherLife) {
  StartScene();
  Walk(GetParam().path);
  Take();
  // Taken by reference so that the presenter's own event is raised, the one the state listens to.
  auto& confirm = GetParam().restart ? presenters->confirmRestart->confirm : presenters->confirmExit->confirm;
  confirm.Raise();
  confirm.Raise();
  Frames(3);
  const Journal j = Take();
  const EndConditions& conditions = loader->loaded->LoseLevelEndConditions();
  // The force condition plus one added by the confirmation. The second tap must not add a third.
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_NE(dynamic_cast<ForceLevelEndCondition*>(conditions[0].get()), nullptr);
  if (GetParam().restart)
    EXPECT_NE(dynamic_cast<RestartLevelEndCondition*>(conditions[1].get()), nullptr);
  else
    EXPECT_NE(dynamic_cast<ExitLevelEndCondition*>(conditions[1].get()), nullptr);
  EXPECT_EQ(CountOf(j, "GameEnd " + GetParam().screen + " Abandon 1"), 1);
  EXPECT_EQ(CountOf(j, "GameEnd LoseGameScreen Lose 0"), 1);
  EXPECT_EQ(lives->locked, 0);
  // One life is gone for the abandoned level; if the lose state took another, 3 would be left.
  EXPECT_EQ(lives->available, 4);
  EXPECT_EQ(CurrentName(), "lose");
  EXPECT_EQ(levelProgression->GameplayStatus().CurrentStatus(), IGameplayStatus::Status::Lose);
}

INSTANTIATE_TEST_SUITE_P(ExitAndRestart, ConfirmLeavingTest,
                         ::testing::Values(ConfirmRow{kConfirmExit, "SettingsConfirmExitGameScreen", false},
                                           ConfirmRow{kConfirmRestart, "SettingsConfirmRestartGameScreen", true}));

TEST_F(GameplayLayerTest, ClosingAConfirmationReopensTheSettings) {
  StartScene();
  Walk(kConfirmRestart);
  Take();
  presenters->confirmRestart->close.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), "settings");
  // The earlier entry was dropped by the take above, so this note proves that the settings were
  // entered anew after the confirmation and not just uncovered.
  EXPECT_TRUE(Has(Take(), "settings.Enter"));
  Fire("return-to-menu-attempted");
  presenters->confirmExit->close.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), "settings");
}

TEST_F(GameplayLayerTest, ASettingChangeIsAppliedAtOnce) {
  ASSERT_FALSE(appSettings->Save(app::AppSettingsData{true, false, true}).IsError());
  StartScene();
  Fire("gameplay-settings");
  EXPECT_EQ(presenters->settings->shown, (app::AppSettingsData{true, false, true}));
  Take();
  presenters->settings->changed.Raise(app::AppSettingsData{false, false, true});
  // No frames are stepped before this take, so the change must be applied inside the event itself,
  // and the exact comparison rules out any other note.
  EXPECT_EQ(Take(), (Journal{"ApplyAppSettings false false true"}));
  EXPECT_EQ(CurrentName(), "settings");
}

// `lives` is set before the scene starts, thus before the abandoned level costs a life; the row
// with 3 still has lives left when the lose screen asks.
struct TryAgainRow {
  int lives;
  bool infinite;
  std::string expected;
};

class TryAgainTest : public GameplayLayerTest, public ::testing::WithParamInterface<TryAgainRow> {};

TEST_P(TryAgainTest, PlaysAgainWhenALifeOrInfiniteLivesAllowItElseOpensTheLivesInventory) {
  lives->available = GetParam().lives;
  infiniteLives->active = GetParam().infinite;
  StartScene();
  Walk(kConfirmRestart);
  presenters->confirmRestart->confirm.Raise();
  Frames(3);
  WaitForInput();
  // Tapped twice in a row to show that the second tap does not carry the flow past the expected
  // state.
  presenters->lose->tryAgain.Raise();
  presenters->lose->tryAgain.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lives, TryAgainTest,
                         ::testing::Values(TryAgainRow{3, false, "reload"}, TryAgainRow{0, true, "reload"},
                                           TryAgainRow{0, false, "livesInventory"}));

// The way back from the inventory goes through the application's back trigger, and the lose state
// is entered a second time, so its screen must cope with being shown twice in one scene.
TEST_F(GameplayLayerTest, TheLoseScreenOpensAgainWhenTheLivesInventoryCloses) {
  lives->available = 0;
  StartScene();
  Walk(kConfirmExit);
  presenters->confirmExit->confirm.Raise();
  Frames(3);
  WaitForInput();
  presenters->lose->tryAgain.Raise();
  Frames(3);
  ASSERT_EQ(CurrentName(), "livesInventory");
  EXPECT_EQ(presenters->lose->exited, 1);
  back->Fire();
  Frames(3);
  EXPECT_EQ(CurrentName(), "lose");
  EXPECT_EQ(presenters->lose->entered, 2);
  presenters->lose->close.Raise();
  Frames(3);
  EXPECT_EQ(CurrentName(), "lobby");
}

}  // namespace
}  // namespace level::gameplay::testing

namespace level::gameplay::testing {
namespace {

TEST_F(GameplayLayerTest, EveryLevelHasTheForceReviveStrategyThoughNothingLeadsToARevive) {
  StartScene();
  const auto resolver = FromScene<IReviveStrategyResolver>();
  ASSERT_NE(resolver, nullptr);
  // Strategies are looked up by the type of the lose condition; this is the type that each level
  // gets as its first one.
  EXPECT_NE(resolver->GetStrategyFor(typeid(ForceLevelEndCondition)), nullptr);
}

}  // namespace
}  // namespace level::gameplay::testing
