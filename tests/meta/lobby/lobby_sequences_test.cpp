#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "after_level_fixture.h"

namespace meta::testing {
namespace {

TEST_F(AfterLevelTest, WinningLevelTenGrantsItsChestOnceAndShowsItsCoinsLeaving) {
  // Level 10 won: the lobby last showed level 10 and 100 coins, the win's
  // coins already shown.
  coins.coins = 100;
  progression.SetCurrentLevel(11);
  Seen(10, 0);
  EnterLobby();
  CountStarts();

  LevelChestScreen* screen = AwaitCollect();
  ASSERT_NE(screen, nullptr);
  // Granted before the show, reported from the chest screen, and recorded
  // so that it is never granted again.
  EXPECT_EQ(coins.coins, 200);
  EXPECT_EQ(Stock(PowerUpType::Shuffle), 1);
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"Reward LevelChestScreen coins 100 200 free",
                                                 "Reward LevelChestScreen shuffle 1 200 free"}));
  EXPECT_EQ(Record().level, 11);
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "100") << "the coins are shown arriving";
  ASSERT_EQ(screen->UsedRewardViews().size(), 2u);
  LevelChestItemView& coinSlot = *screen->UsedRewardViews()[0].second;
  EXPECT_EQ(coinSlot.AmountText(), "100");
  EXPECT_EQ(screen->UsedRewardViews()[1].second->AmountText(), "1");

  // The start button is ignored while the chest is on, even when a tap
  // reaches it past the chest screen.
  EXPECT_FALSE(progress->CanBeSkip());
  Screen().ClickedStart.Raise();
  EXPECT_EQ(StartsTaken(), 0);

  Tap(*screen->collectButton);
  const engine::ObjectRef<LevelChestItemView> slot(&coinSlot);
  std::vector<std::string> shown{coinSlot.AmountText()};
  // Until the chest icon is back in the widget: the end of the fly-out.
  ASSERT_TRUE(StepUntil([&] {
    if (!slot) return true;
    if (const std::string now = slot->AmountText(); now != shown.back()) shown.push_back(now);
    return Screen().LevelChestWidget()->chestIcon->gameObject().activeSelf();
  }));
  ASSERT_TRUE(slot) << "the screen stays until the rewards have arrived";
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}));
  EXPECT_FALSE(slot->RewardVisible());
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "200");
  ASSERT_TRUE(StepUntil([&] { return ChestScreen() == nullptr; })) << "the chest screen closes after the show";
  EXPECT_EQ(Screen().LevelChestWidget()->sliderNumberLabel->text(), "0/10") << "the next range, 10 to 20";
  EXPECT_TRUE(progress->CanBeSkip());
  Tap(*Screen().startButton);
  EXPECT_EQ(StartsTaken(), 1) << "the start button answers once the show is over";

  // The next run's lobby grants nothing again.
  Await(lobby->Exit());
  Await(bar->Exit());
  MakeSequences();
  EnterLobby();
  loop.StepFrames(120, 1.0 / 60);
  EXPECT_EQ(ChestScreen(), nullptr);
  EXPECT_EQ(coins.coins, 200);
  EXPECT_EQ(Rewards().size(), 2u);
  EXPECT_EQ(Stock(PowerUpType::Shuffle), 1);
}

TEST_F(AfterLevelTest, TheWinsCoinsFlyInOnceTheTransitionHasEnded) {
  coins.coins = 130;
  progression.SetCurrentLevel(4);
  Seen(4, 30);
  transition.finished = false;
  EnterLobby();
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "100");
  loop.StepFrames(60, 1.0 / 60);
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "100") << "nothing flies behind the transition screen";
  EXPECT_EQ(audio.Count("CoinFlyout"), 0);
  transition.finished = true;
  std::set<std::string> labels;
  ASSERT_TRUE(StepUntil([&] {
    labels.insert(Screen().CoinsWidget()->LabelText());
    return Record().coinsFromLastWin == 0;
  }));
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "130");
  EXPECT_GT(labels.size(), 3u) << "the label counts up as the coins land";
  EXPECT_EQ(audio.Count("CoinFlyout"), 1);
  EXPECT_EQ(Record().level, 4);
}

// The lobby's coin label from the lobby's first frame to the end of both
// post-level sequences, frame by frame.
class CoinLabelTest : public AfterLevelTest {
 protected:
  void Sample() { labels.push_back(std::stoi(Screen().CoinsWidget()->LabelText())); }
  // Enters the lobby, collects the chest and steps until both sequences are
  // done.
  void PlayTheVisit() {
    EnterLobby();
    Sample();
    LevelChestScreen* screen = AwaitCollect();
    ASSERT_NE(screen, nullptr);
    Sample();
    Tap(*screen->collectButton);
    ASSERT_TRUE(StepUntil([&] {
      Sample();
      return ChestScreen() == nullptr && Record().coinsFromLastWin == 0;
    }));
    loop.StepFrames(30, 1.0 / 60);
    Sample();
  }

  std::vector<int> labels;
};

TEST_F(CoinLabelTest, AChestAndTheWinsCoinsInOneVisitOnlyCountUp) {
  // Level 10 won for 30 coins, already in the balance: its chest holds 100.
  coins.coins = 230;
  progression.SetCurrentLevel(11);
  Seen(10, 30);
  PlayTheVisit();
  EXPECT_EQ(labels.front(), 200);
  EXPECT_TRUE(std::ranges::is_sorted(labels)) << ::testing::PrintToString(labels);
  EXPECT_EQ(labels.back(), 330);
  EXPECT_EQ(coins.coins, 330);
}

TEST_F(CoinLabelTest, AChestWithMoreRewardsThanSlotsEndsOnTheBalance) {
  app::LevelChestsConfig config = Milestones();
  const GlimoRewardConfig ten = Reward(RewardsConstants::Coins, 10);
  config.chests = {{{5}, Chest({ten, ten, ten, ten, ten})}};
  (void)chestsConfig->Save(config);
  coins.coins = 100;
  progression.SetCurrentLevel(6);
  Seen(5, 0);
  PlayTheVisit();
  EXPECT_TRUE(std::ranges::is_sorted(labels)) << ::testing::PrintToString(labels);
  EXPECT_EQ(labels.back(), 150);
  EXPECT_EQ(coins.coins, 150);
}

// What the lobby does with the level won since it last showed one.
struct ProgressCase {
  const char* name;
  bool chestsEnabled;
  int lastSeenLevel;
  int currentLevel;
  bool skippableBeforePlay;
  // The rewards granted, in order.
  std::vector<std::string> rewards;
  int coinsAfter;
};

class ProgressCases : public AfterLevelTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressCases, GrantsOnlyTheChestThatTheLastWinCompleted) {
  const ProgressCase& c = GetParam();
  app::LevelChestsConfig config = Milestones();
  config.enable = c.chestsEnabled;
  (void)chestsConfig->Save(config);
  coins.coins = 10;
  progression.SetCurrentLevel(c.currentLevel);
  Seen(c.lastSeenLevel, 0);
  EnterLobby();
  EXPECT_EQ(progress->CanBeSkip(), c.skippableBeforePlay);
  if (LevelChestScreen* screen = AwaitCollect()) Tap(*screen->collectButton);
  ASSERT_TRUE(StepUntil([&] { return progress->CanBeSkip() && Record().level == c.currentLevel; }));
  EXPECT_EQ(Rewards(), c.rewards);
  EXPECT_EQ(coins.coins, c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    AfterAWin, ProgressCases,
    ::testing::Values(
        ProgressCase{"FirstVisitOnlyRecords", true, 0, 11, true, {}, 10},
        ProgressCase{"MidRange", true, 6, 7, true, {}, 10},
        ProgressCase{"LevelFiveEndsTheFirstRange",
                     true,
                     5,
                     6,
                     false,
                     {"Reward LevelChestScreen coins 100 110 free", "Reward LevelChestScreen shuffle 1 110 free"},
                     110},
        ProgressCase{
            "PastTheMilestonesEveryFifteen", true, 35, 36, false, {"Reward LevelChestScreen coins 50 60 free"}, 60},
        ProgressCase{"ChestsDisabled", false, 10, 11, true, {}, 10},
        ProgressCase{"TheLobbyIsAheadOfTheLevel", true, 12, 11, true, {}, 10}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(AfterLevelTest, LeavingTheLobbyMidShowClosesTheChestAndNeverGrantsItAgain) {
  coins.coins = 100;
  progression.SetCurrentLevel(11);
  Seen(10, 0);
  EnterLobby();
  ASSERT_NE(AwaitCollect(), nullptr);
  // The app goes elsewhere before the collect tap.
  Await(lobby->Exit());
  loop.StepFrames(60, 1.0 / 60);
  EXPECT_EQ(ChestScreen(), nullptr) << "no chest screen is left over the next screen";
  EXPECT_TRUE(progress->CanBeSkip() || Record().level == 11);
  EXPECT_EQ(coins.coins, 200);

  // As if the app had been closed there: the next visit grants nothing.
  Await(bar->Exit());
  Run();
  MakeSequences();
  EnterLobby();
  loop.StepFrames(120, 1.0 / 60);
  EXPECT_EQ(ChestScreen(), nullptr);
  EXPECT_EQ(coins.coins, 200);
  EXPECT_EQ(Rewards().size(), 2u);
}

TEST_F(AfterLevelTest, ProgressPlaysBeforeTheWinCoinsAtTheirConfiguredPriorities) {
  EXPECT_EQ(progress->Priority(), 1);
  EXPECT_EQ(winCoins->Priority(), 2);
  EXPECT_TRUE(winCoins->CanBeSkip());
}

}  // namespace
}  // namespace meta::testing
