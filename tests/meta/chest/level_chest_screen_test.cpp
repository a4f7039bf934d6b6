/*
 * Plays the level chest show on the real screen, stepping the loop at 60 frames a second, and
 * checks its parts from the first frame to the end. Show starts the presenter and returns a task,
 * AwaitCollect steps until the rewards are out, a tap on the collect button sends them off, and
 * the task completes when the show is over. The screen outlives that task and goes only with Exit.
 * A separate table covers the number the coin slot counts down.
 */
#include "meta/chest/level_chest_screen.h"

#include <gtest/gtest.h>

#include "meta/api/rewards_constants.h"
#include "meta/chest/level_chest_screen_presenter.h"
#include "meta/lobby/lobby_fixture.h"

namespace meta::testing {
namespace {

using device::GlimoHapticType;

// The coin slot as the trail's particles are born one by one.
struct CountdownCase {
  // The coins in the reward, and the number shown after each particle is born, so the length of
  // the list is also the expected number of particles.
  int amount;
  std::vector<int> shown;
};

class CoinSlotCountdown : public ::testing::TestWithParam<CountdownCase> {};

// The amount is spread evenly over the particles: 25 coins in ten particles take 2.5 off at each
// birth. Births count from 1, so the first one already lowers the number and the last one brings
// it to 0.
TEST_P(CoinSlotCountdown, CountsDownToZeroAsTheCoinsLeave) {
  const CountdownCase& c = GetParam();
  const int total = widgets::CoinsWidgetParticleHandler::CalculateParticleAmountFrom(c.amount);
  std::vector<int> shown;
  for (int born = 1; born <= total; ++born) shown.push_back(LevelChestScreen::CoinSlotValue(c.amount, born, total));
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinSlotCountdown,
                         ::testing::Values(CountdownCase{100, {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
                                           // Halves go to the even neighbour: 12.5 reads 12, 7.5 reads 8.
                                           CountdownCase{25, {22, 20, 18, 15, 12, 10, 8, 5, 2, 0}},
                                           CountdownCase{4, {3, 2, 1, 0}}, CountdownCase{1, {0}}));

// The chest show on the real screen, from a lobby whose widgets take the
// rewards.
class ChestShowTest : public LobbyTest {
 protected:
  // The coins are set before the lobby is built, so its coin widget starts out at 300.
  ChestShowTest() {
    RegisterLevelChestScreenPrefab();
    coins.coins = 300;
    Build();
    EnterLobby();
  }
  static GlimoRewardItem Item(const char* type, int amount) { return {type, amount, nullptr}; }
  // The task has to be kept by the caller, as its completion is how a test knows that the show has
  // ended.
  engine::Task<> Show(std::vector<GlimoRewardItem> items) {
    return chest.StartChestAnimation(std::move(items), {lobby->GetLevelChestWidget(), lobby->GetCoinWidgetPresenter(),
                                                        lobby->GetLivesWidgetPresenter()});
  }
  // Steps until the collect button has come in.
  LevelChestScreen& AwaitCollect() {
    // Gives up after 600 frames, ten seconds of game time, so a show that gets stuck fails the
    // test and does not hang it.
    loop.StepUntil([this] { return Chest() != nullptr && Chest()->collectButton->gameObject().activeSelf(); }, 600,
                   1.0 / 60);
    EXPECT_NE(Chest(), nullptr);
    // Half a second more, for the button to settle before a test taps it.
    loop.StepFrames(30, 1.0 / 60);
    return *Chest();
  }
  // Null until the screen has been made and again after Exit, so tests check it before use.
  [[nodiscard]] LevelChestScreen* Chest() const { return chest.Screen(); }
  [[nodiscard]] engine::GameObject& ChestIcon() const { return Screen().LevelChestWidget()->chestIcon->gameObject(); }

  // Shared with the presenter, so a test can destroy the screen's instance without the presenter
  // being told.
  std::shared_ptr<flow::AssetSource<LevelChestScreen>> screens = std::make_shared<flow::AssetSource<LevelChestScreen>>(
      flow::AssetSource<LevelChestScreen>::FromKey(std::string(kLevelChestScreenPrefab)));
  LevelChestScreenPresenter chest{screens, camera, audio, haptics};
};

TEST_F(ChestShowTest, TheChestLeavesTheWidgetOpensAndLaysOutItsRewards) {
  // Taken before the show starts, because the chest sets out from this place and the icon is
  // hidden from then on.
  const engine::Vector3 icon = Screen().LevelChestWidget()->GetChestIconPosition();
  // Time stands still while the screen is made, so the chest is seen where
  // it starts.
  loop.time().set_time_scale(0);
  const auto show = Show({Item(RewardsConstants::Shuffle, 2), Item(RewardsConstants::Undo, 1)});
  loop.StepFrames(2, 1.0 / 60);
  LevelChestScreen* screen = Chest();
  ASSERT_NE(screen, nullptr);
  // The body starts over the widget's icon, which hides, and so does the
  // collect button until the chest is open.
  EXPECT_NEAR(screen->chestVisualTransform->position().x, icon.x, 1);
  EXPECT_NEAR(screen->chestVisualTransform->position().y, icon.y, 1);
  EXPECT_FALSE(ChestIcon().activeSelf());
  EXPECT_FALSE(screen->collectButton->gameObject().activeSelf());
  EXPECT_TRUE(screen->IsAnimating());
  loop.time().set_time_scale(1);

  AwaitCollect();
  EXPECT_FALSE(screen->IsAnimating());
  // The material is written only while the chest animates.
  const int glow = ChestMaterialController::Ids().glowAmount;
  const float shown = screen->materialController->chestMaterial->GetFloat(glow);
  // Changes the field behind a finished animation. If the material were still written every frame,
  // the new glow would appear there within these three steps.
  screen->materialController->glowAmount = shown + 0.5f;
  loop.StepFrames(3, 1.0 / 60);
  EXPECT_FLOAT_EQ(screen->materialController->chestMaterial->GetFloat(glow), shown);
  EXPECT_EQ(haptics.triggered,
            (std::vector<GlimoHapticType>{GlimoHapticType::ChestStartsShaking, GlimoHapticType::ChestBurstOpen}));
  EXPECT_EQ(audio.Count("ChestOpening"), 1);
  // Each reward in its slot, in order, landed at full size.
  ASSERT_EQ(screen->UsedRewardViews().size(), 2u);
  // The used views are expected in the order of the items, and to be the first slots of the
  // screen. A container at its slot's origin with scale 1 has finished its flight.
  for (std::size_t i = 0; i < 2; ++i) {
    LevelChestItemView& slot = *screen->UsedRewardViews()[i].second;
    EXPECT_EQ(&slot, screen->rewardsView[i]);
    EXPECT_TRUE(slot.gameObject().activeSelf());
    EXPECT_NEAR(slot.RewardContainerRect()->localPosition().x, 0, 0.5f);
    EXPECT_NEAR(slot.RewardContainerRect()->localPosition().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(slot.RewardContainerRect()->localScale().x, 1);
  }
  EXPECT_EQ(screen->UsedRewardViews()[0].second->AmountText(), "2");
  EXPECT_FALSE(screen->rewardsView[2]->gameObject().activeSelf()) << "unused slots stay hidden";
  EXPECT_NE(screen->UsedRewardViews()[0].second->iconImage->sprite(), nullptr)
      << "a reward without an icon gets the drawn one";

  // Power-ups stay in their slots; the chest icon comes back at the end.
  Tap(*screen->collectButton);
  loop.StepUntil([&] { return show.IsCompleted(); }, 300, 1.0 / 60);
  ASSERT_TRUE(show.IsCompletedSuccessfully());
  EXPECT_EQ(screen->UsedRewardViews()[0].second->AmountText(), "2");
  EXPECT_TRUE(screen->UsedRewardViews()[1].second->RewardVisible());
  EXPECT_TRUE(ChestIcon().activeSelf());
  EXPECT_EQ(audio.Count("CoinFlyout"), 0);
  // The finished show leaves the screen up; it is Exit that takes it down.
  Await(chest.Exit());
  EXPECT_EQ(Chest(), nullptr);
}

TEST_F(ChestShowTest, SlotsFlyFromTheCentreAlongAnArcOneAfterAnother) {
  const auto show = Show({Item(RewardsConstants::Undo, 1), Item(RewardsConstants::Shuffle, 1)});
  // The sound marks the burst, the moment from which the slots begin to fly, so frames are counted
  // from here.
  loop.StepUntil([&] { return audio.Count("ChestOpening") == 1; }, 300, 1.0 / 60);
  LevelChestScreen& screen = *Chest();
  const engine::Transform& root = screen.canvas->transform();
  struct Flight {
    std::vector<engine::Vector3> path;
    int firstMovingFrame = -1;
  };
  std::vector<Flight> flights(2);
  for (int frame = 0; frame < 60; ++frame) {
    for (std::size_t i = 0; i < 2; ++i) {
      engine::RectTransform& rect = *screen.UsedRewardViews()[i].second->RewardContainerRect();
      // A slot waits at scale 0, so the first frame with a scale above that is taken as its start.
      if (rect.localScale().x > 0 && flights[i].firstMovingFrame < 0) flights[i].firstMovingFrame = frame;
      // Kept in the space of the canvas, where the middle of the screen is the origin and the
      // distances below are measured.
      if (flights[i].firstMovingFrame >= 0) flights[i].path.push_back(root.InverseTransformPoint(rect.position()));
    }
    loop.StepFrame(1.0 / 60);
  }
  // 0.08 s apart: about five frames.
  EXPECT_NEAR(flights[1].firstMovingFrame - flights[0].firstMovingFrame, 5, 1);
  for (const Flight& flight : flights) {
    ASSERT_GT(flight.path.size(), 30u);
    EXPECT_NEAR(flight.path.front().x, 0, 40) << "from the middle of the screen";
    const engine::Vector3 start{0, 0, 0};
    const engine::Vector3 end = flight.path.back();
    // A quadratic arc whose control is 150 up peaks 75 above the chord.
    float peak = 0;
    for (const engine::Vector3& p : flight.path) {
      // How far along the chord the point is, judged by x. A flight that ends straight above or
      // below its start has no width to divide by, so the middle is used.
      const float along = end.x != start.x ? (p.x - start.x) / (end.x - start.x) : 0.5f;
      peak = std::max(peak, p.y - (start.y + (end.y - start.y) * along));
    }
    // Halfway along the curve the control point has a weight of one half, which turns 150 into 75.
    // The tolerance covers sampling once per frame and a start that is only near the origin.
    EXPECT_NEAR(peak, 75, 8);
  }
}

TEST_F(ChestShowTest, TheWidgetsRiseOverTheChestScreenWhileRewardsArriveAndSettleBackAfter) {
  auto* coinsCanvas = Screen().CoinsWidget()->gameObject().GetComponent<engine::Canvas>();
  auto* livesCanvas = Screen().LivesWidget()->gameObject().GetComponent<engine::Canvas>();
  ASSERT_NE(coinsCanvas, nullptr);
  ASSERT_NE(livesCanvas, nullptr);
  // An order other than the default shows that each widget gets its own value back, not just 0.
  livesCanvas->set_sortingOrder(7);
  const auto show = Show({Item(RewardsConstants::Coins, 40), Item(RewardsConstants::Lives, 1)});
  Tap(*AwaitCollect().collectButton);
  // The lift lasts only for part of the show, so it is looked for on each step and remembered once
  // seen.
  bool coinsLifted = false, livesLifted = false;
  loop.StepUntil(
      [&] {
        coinsLifted |=
            coinsCanvas->overrideSorting() && coinsCanvas->sortingOrder() == LevelChestScreen::kLiftedSortingOrder;
        livesLifted |=
            livesCanvas->overrideSorting() && livesCanvas->sortingOrder() == LevelChestScreen::kLiftedSortingOrder;
        return show.IsCompleted();
      },
      600, 1.0 / 60);
  ASSERT_TRUE(show.IsCompletedSuccessfully());
  EXPECT_TRUE(coinsLifted);
  EXPECT_TRUE(livesLifted) << "a lives reward lifts the lives widget though nothing flies to it";
  EXPECT_FALSE(coinsCanvas->overrideSorting());
  EXPECT_EQ(coinsCanvas->sortingOrder(), 0);
  EXPECT_FALSE(livesCanvas->overrideSorting());
  EXPECT_EQ(livesCanvas->sortingOrder(), 7);
  // The 300 coins of the fixture plus the 40 won.
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "340");
  EXPECT_EQ(audio.Count("CoinFlyout"), 1);
  EXPECT_EQ(Chest()->UsedRewardViews()[1].second->AmountText(), "1") << "nothing flies to the lives";
}

TEST_F(ChestShowTest, CoinsThatNeverArriveEndTheShowOnTheirTimeOut) {
  // No attractor: the coins fly but never land.
  Screen().CoinsWidget()->trailParticles->attractor = nullptr;
  // With nothing to draw the coins in, no arrival can end the show, so only its time-out can.
  const auto show = Show({Item(RewardsConstants::Coins, 30)});
  Tap(*AwaitCollect().collectButton);
  // Six seconds at 60 frames a second, which the time-out has to fit into.
  loop.StepUntil([&] { return show.IsCompleted(); }, 60 * 6, 1.0 / 60);
  ASSERT_TRUE(show.IsCompletedSuccessfully()) << "the lobby is not held for ever";
  // The slot counts the coins as they leave, so it reaches 0 although none of them lands.
  EXPECT_EQ(Chest()->UsedRewardViews()[0].second->AmountText(), "0");
  EXPECT_TRUE(ChestIcon().activeSelf());
}

TEST_F(ChestShowTest, AShowWhoseScreenIsDestroyedEndsAndExitStillDestroysTheInstance) {
  const auto show = Show({Item(RewardsConstants::Coins, 30)});
  AwaitCollect();
  // Destroys the screen while the show waits for a tap. The test never taps, so the task can only
  // complete by noticing that the screen is gone.
  screens->DestroyInstance();
  loop.StepUntil([&] { return show.IsCompleted(); }, 60, 1.0 / 60);
  EXPECT_TRUE(show.IsCompleted()) << "no collect tap is awaited from a screen that is gone";
  // The presenter has to cope with an instance that is already destroyed and still let go of it in
  // the asset source.
  Await(chest.Exit());
  EXPECT_EQ(Chest(), nullptr);
  EXPECT_EQ(screens->Instance(), nullptr);
}

}  // namespace
}  // namespace meta::testing
