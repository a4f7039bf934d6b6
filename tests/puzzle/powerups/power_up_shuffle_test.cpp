/*
 * Checks the shuffle power-up at two levels: the algorithm that reorders the layers of one bottle,
 * and the controller that offers bottles for choice on a board. Bottles are written bottom to top,
 * with "h" marking a hidden layer. Activating the power-up only opens a choice: each suitable
 * bottle gets a pending model in the shared `shuffles` dictionary and is blocked for play.
 * Performing one of those models pays, reorders that bottle and closes the choice, while Discard
 * closes it free of charge. The undo service reads the same board and dictionary, which is how a
 * shuffle becomes undoable.
 */
#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "puzzle/doubles/recording_stats_tracker.h"
#include "puzzle/powerups/power_up_board.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/powerups/power_up_models_factory.h"
#include "puzzle/powerups/power_up_shuffle_controller.h"
#include "puzzle/powerups/power_up_undo_controller.h"

namespace puzzle {
namespace {

using testing::Describe;
using Strings = std::vector<std::string>;
using Colors = PowerUpShuffleModel::Colors;

struct ShuffleCase {
  const char* name;
  std::string before;
  std::string after;  // once performed, hidden top revealed
  int revealed;       // layers reported as revealed
};

class ShuffleAlgorithmTable : public ::testing::TestWithParam<ShuffleCase> {};

// Checks Pending and Perform together on a single bottle without a controller, so there is no
// payment here. Take "2h 1 1": its groups are "2h" and "1 1", the only other order is "1 1 2h",
// and the hidden layer that lands on top is revealed, giving "1 1 2" with one layer reported.
TEST_P(ShuffleAlgorithmTable, GivesTheOnlyValidOrder) {
  const ShuffleCase& c = GetParam();
  // Every seed must come to the same result: each case has one valid order.
  for (std::uint32_t seed : {1u, 7u, 42u, 1000u}) {
    SCOPED_TRACE(seed);
    engine::RandomSource random(seed);
    auto bottle = std::shared_ptr<BottleModel>(testing::MakeBottle(0, 4, c.before));
    // -1 means the event was never raised, which differs from an event with an empty list. Cases
    // with `revealed` 0 expect no event at all.
    int revealed = -1;
    bottle->OnHiddenColorRevealed.Listen(
        [&](BottleModel&, const std::vector<BottleColorModel>& colors) { revealed = static_cast<int>(colors.size()); });
    int refreshed = 0;
    bottle->Refreshed.Listen([&](BottleModel&) { ++refreshed; });
    PowerUpShuffleModel model(bottle, &random);
    model.Pending();
    model.Perform();
    EXPECT_EQ(Describe(*bottle), c.after);
    EXPECT_EQ(revealed, c.revealed == 0 ? -1 : c.revealed);
    EXPECT_EQ(refreshed, 2);
    // Each layer carries its own position, so moving groups has to renumber them. After "1 2"
    // becomes "2 1" the indices must read 0, 1 and not 1, 0.
    for (std::size_t i = 0; i < bottle->Colors().size(); ++i) EXPECT_EQ(bottle->Colors()[i].Index, static_cast<int>(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, ShuffleAlgorithmTable,
                         ::testing::Values(ShuffleCase{"two_colours_swap", "1 2", "2 1", 0},
                                           ShuffleCase{"runs_move_whole", "1 1 2 2", "2 2 1 1", 0},
                                           ShuffleCase{"hidden_moves_under_visible", "2h 1 1", "1 1 2", 1},
                                           ShuffleCase{"all_hidden_one_colour_keeps_order", "1h 1h", "1h 1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new colour order alone is not enough for a mixed bottle. From "1h 2h 3 3" the order "2h 1h 3
// 3" differs in colour but keeps hidden layers at the same places, so the player would see no
// change; it must not come out for any of the 50 seeds.
TEST(ShuffleAlgorithmTest, MixedHiddenAndVisibleMustChangeTheHiddenMask) {
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    engine::RandomSource random(seed);
    const auto bottle = testing::MakeBottle(0, 4, "1h 2h 3 3");
    // A copy, so the result is compared with the layers as they were before the build.
    const Colors old = bottle->Colors();
    const Colors result = PowerUpShuffleModel::BuildShuffledColors(PowerUpShuffleModel::Group(old), old, random);
    EXPECT_TRUE(PowerUpShuffleModel::HasHiddenMaskChanged(result, old)) << Describe(result);
    EXPECT_FALSE(PowerUpShuffleModel::IsSameColorOrder(result, old));
  }
}

// Groups are the units that a shuffle moves. Neighbouring visible layers of one colour stay
// together, but a hidden layer is a group by itself even beside another of its colour, so that
// moving it as a block does not give away that the colours match.
TEST(ShuffleAlgorithmTest, GroupsSplitAtEveryColourChangeAndEveryHiddenLayer) {
  const auto bottle = testing::MakeBottle(0, 6, "1 1 2h 2h 2 2");
  const auto groups = PowerUpShuffleModel::Group(bottle->Colors());
  Strings text;
  for (const auto& group : groups) text.push_back(Describe(group));
  EXPECT_EQ(text, (Strings{"1 1", "2h", "2h", "2 2"}));
}

TEST(ShuffleAlgorithmTest, MandatorySwapIsTheFallbackForMixedBottles) {
  const auto bottle = testing::MakeBottle(0, 4, "1h 2");
  const Colors old = bottle->Colors();
  Colors output;
  ASSERT_TRUE(PowerUpShuffleModel::TryBuildMandatoryHiddenVisibleSwap(PowerUpShuffleModel::Group(old), old, output));
  // The hidden layer is on top and still hidden: this step only orders the layers, and the reveal
  // comes later in Perform.
  EXPECT_EQ(Describe(output), "2 1h");
  const auto same = testing::MakeBottle(0, 4, "1h 1h");
  // Without a visible layer there is nothing to swap the hidden ones with, so the method reports
  // failure.
  EXPECT_FALSE(PowerUpShuffleModel::TryBuildMandatoryHiddenVisibleSwap(PowerUpShuffleModel::Group(same->Colors()),
                                                                       same->Colors(), output));
}

// The shuffle power-up on a board: candidates, payment and the end of the
// choice.
class PowerUpShuffleTest : public ::testing::Test {
 protected:
  // Builds the shuffle and undo controllers over one board. The mechanic dictionaries start empty
  // and are shared with the controller, so a test may add frozen, packet, need-fill or ad-locked
  // bottles afterwards, as long as it does so before activating.
  void SetUpBoard(const Strings& bottles) {
    board = testing::MakeBoard(bottles);
    moves = std::make_shared<BottlesMovesController>(std::make_shared<testing::RecordingStatsTracker>());
    controller = std::make_shared<PowerUpShuffleController>(
        std::make_shared<Board>(board, needFill, packets, frozen, ads), shuffles, moves, audio, models);
    undoService = std::make_shared<PowerUpUndoService>(board, shuffles);
    undoController = std::make_shared<PowerUpUndoController>(models, undoService);
    controller->Start();
    undoController->Start();
    for (const auto type : {meta::PowerUpType::Shuffle, meta::PowerUpType::Undo}) {
      auto& model = *models->Require(type);
      model.GetterCoinsAmount = [this] { return coins; };
      // Payment comes from the stock alone, since coins are always refused. Unlike a plain
      // deduction, this one fails when the stock is short, which the unpayable case relies on.
      model.TrySpendItem = [this](PowerUpModel& m, int count) {
        if (m.Amount() < count) return false;
        m.SetItemAmount(m.Amount() - count);
        ++paid;
        return true;
      };
      model.TrySpendCoins = [](PowerUpModel&, int) { return false; };
    }
    Shuffle().SetItemAmount(1);
    Undo().SetItemAmount(1);
  }
  void TearDown() override {
    // Disposed in the reverse order of their start. Both are null if a test ends before SetUpBoard
    // has made them.
    if (undoController) undoController->Dispose();
    if (controller) controller->Dispose();
  }
  PowerUpModel& Shuffle() { return *models->Require(meta::PowerUpType::Shuffle); }
  PowerUpModel& Undo() { return *models->Require(meta::PowerUpType::Undo); }
  BottleModel& Bottle(int index) { return *board->TryGetValue(index); }
  // Lists the bottles on offer. Models can stay in the dictionary after a choice has closed, so
  // being pending is what counts, not being present.
  Strings Candidates() {
    Strings pending;
    for (const auto& [index, model] : *shuffles)
      if (model->IsPending()) pending.push_back(std::to_string(index));
    return pending;
  }
  // A bottle is playable only if layers can be both taken from it and poured into it; an open
  // choice blocks candidates until it ends.
  bool Playable(int index) {
    return !Bottle(index).BlockerForPop().IsBlocked() && !Bottle(index).BlockerForPush().IsBlocked();
  }

  engine::LogCapture log;
  std::shared_ptr<PowerUpModelDictionary> models =
      CreatePowerUpModels({{{meta::PowerUpType::Undo, false, 0, 10, 1},
                            {meta::PowerUpType::Shuffle, false, 0, 10, 1},
                            {meta::PowerUpType::ExtraFlasks, false, 0, 10, 1}}});
  std::shared_ptr<PowerUpShuffleModelDictionary> shuffles = std::make_shared<PowerUpShuffleModelDictionary>();
  std::shared_ptr<BottleFrozenModelDictionary> frozen = std::make_shared<BottleFrozenModelDictionary>();
  std::shared_ptr<BottlePacketModelDictionary> packets = std::make_shared<BottlePacketModelDictionary>();
  std::shared_ptr<BottleNeedFillModelDictionary> needFill = std::make_shared<BottleNeedFillModelDictionary>();
  std::shared_ptr<BottleAdsModelDictionary> ads = std::make_shared<BottleAdsModelDictionary>();
  std::shared_ptr<testing::RecordingAudio> audio = std::make_shared<testing::RecordingAudio>();
  std::shared_ptr<BottleModelDictionary> board;
  std::shared_ptr<BottlesMovesController> moves;
  std::shared_ptr<PowerUpShuffleController> controller;
  std::shared_ptr<PowerUpUndoService> undoService;
  std::shared_ptr<PowerUpUndoController> undoController;
  int coins = 0;
  int paid = 0;
};

TEST_F(PowerUpShuffleTest, OnlyMixedBottlesOfPlainMechanicsAreCandidates) {
  // 0 frozen, 1 packet, 2 need-fill, 3 empty, 4 one layer, 5 one colour,
  // 6 ad-locked, 7 and 8 candidates, 9 its only layer hidden.
  SetUpBoard({"1 2", "1 2", "1 2", "", "1", "2 2", "1 2", "1 2", "1h 1", "1h"});
  frozen->Add(0, std::make_shared<BottleFrozenModel>(0, 1, 1));
  packets->Add(1, std::make_shared<BottlePacketModel>(1, 1));
  needFill->Add(2, std::make_shared<BottleNeedFillModel>(2));
  ads->Add(6, std::make_shared<BottleAdsModel>(6));
  ASSERT_TRUE(Shuffle().TryActive());
  // Bottle 8, "1h 1", qualifies although both layers have one colour, because swapping hidden and
  // visible is a change. Bottle 9 has a single layer and nothing to swap.
  EXPECT_EQ(Candidates(), (Strings{"7", "8"}));
  EXPECT_FALSE(Playable(7));
  // Bottles left out of the choice are not blocked by it, so the ad-locked one keeps the blockers
  // it had.
  EXPECT_TRUE(Playable(6));
  EXPECT_TRUE(log.Contains("Pending: "));
}

TEST_F(PowerUpShuffleTest, DiscardingUnblocksEveryCandidateAndChargesNothing) {
  SetUpBoard({"1 2", "2 1", "1"});
  ASSERT_TRUE(Shuffle().TryActive());
  ASSERT_EQ(Candidates(), (Strings{"0", "1"}));
  // Discard has to lift the block from both candidates; one left behind would stay unplayable
  // after the choice is gone.
  Shuffle().Discard();
  EXPECT_TRUE(Candidates().empty());
  EXPECT_TRUE(Playable(0));
  EXPECT_TRUE(Playable(1));
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Shuffle().Amount(), 1);
  EXPECT_EQ(Describe(*board), (Strings{"1 2", "2 1", "1"}));
}

TEST_F(PowerUpShuffleTest, PerformingOneCandidatePaysEndsTheChoiceAndCanBeUndone) {
  SetUpBoard({"1 2", "2 1", "1 2 3"});
  ASSERT_TRUE(Shuffle().TryActive());
  // Performing the bottle's model drives everything that follows: payment, sound, the end of the
  // choice and the unblocking of the other candidates. Three colours have several valid orders, so
  // the test asks only that the order is different.
  shuffles->TryGetValue(2)->Perform();
  EXPECT_NE(Describe(Bottle(2)), "1 2 3");
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Shuffle().IsPending());
  EXPECT_EQ(audio->played, Strings{"PowerUpPerformShuffle"});
  EXPECT_TRUE(Candidates().empty());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Playable(i)) << i;

  // The tick matches the undo blocker to the stack. Had the shuffle not been recorded, the stack
  // would be empty, the tick would block Undo and the activation below would fail.
  undoController->Tick();
  ASSERT_TRUE(Undo().TryActive());
  EXPECT_EQ(Describe(Bottle(2)), "1 2 3");
}

TEST_F(PowerUpShuffleTest, AnUnpayableShuffleLeavesTheBottleUnchanged) {
  SetUpBoard({"1 2", "2 1"});
  ASSERT_TRUE(Shuffle().TryActive());
  // The stock is spent elsewhere while the choice is open.
  Shuffle().SetItemAmount(0);
  int refused = 0;
  Shuffle().NotActivated.Listen([&](PowerUpModel&, PowerUpModel::NotActiveReason) { ++refused; });
  // Payment is settled before the layers move. With the stock at 0 the bottle keeps "1 2", nothing
  // reaches the undo stack, and the player can still pick or discard.
  shuffles->TryGetValue(0)->Perform();
  EXPECT_EQ(Describe(Bottle(0)), "1 2");
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(undoService->CanUndo()) << "nothing recorded";
  EXPECT_TRUE(Shuffle().IsPending());
  EXPECT_EQ(Candidates(), (Strings{"0", "1"})) << "the choice stays open";
  EXPECT_TRUE(audio->played.empty());

  // A blocked power-up refuses the same way.
  Shuffle().SetItemAmount(1);
  // The stock is back at 1, so the blocker alone causes this refusal, although the power-up was
  // already pending when it was blocked.
  Shuffle().Blocker().BlockBy("TEST");
  shuffles->TryGetValue(1)->Perform();
  EXPECT_EQ(Describe(Bottle(1)), "2 1");
  EXPECT_EQ(paid, 0);
}

TEST_F(PowerUpShuffleTest, ASecondActivationReusesTheModels) {
  SetUpBoard({"1 2", "2", ""});
  ASSERT_TRUE(Shuffle().TryActive());
  const auto first = shuffles->TryGetValue(0);
  Shuffle().Discard();
  // Bottle 2 was empty and gets a copy of the layers of bottle 0, which makes it a candidate for
  // the second activation. Bottle 0 keeps the very model object it had before.
  Bottle(2).Push(std::make_shared<std::vector<BottleColorModel>>(Bottle(0).Colors()), false);
  ASSERT_TRUE(Shuffle().TryActive());
  EXPECT_EQ(shuffles->TryGetValue(0), first);
  EXPECT_EQ(Candidates(), (Strings{"0", "2"}));
}

TEST_F(PowerUpShuffleTest, TheSelectedBottleKeepsItsFlag) {
  SetUpBoard({"1 2", "2 1"});
  moves->TrySelect(Bottle(0));
  ASSERT_TRUE(Bottle(0).IsSelected());
  ASSERT_TRUE(Shuffle().TryActive());
  // Opening the choice clears the selection held by the moves controller, but not the flag on the
  // bottle itself. The two are separate state and code reading one cannot infer the other.
  EXPECT_EQ(moves->CurrentBottle(), nullptr);
  EXPECT_TRUE(Bottle(0).IsSelected());
}

TEST_F(PowerUpShuffleTest, ABottleLeavingTheBoardLosesItsModel) {
  SetUpBoard({"1 2", "2 1"});
  ASSERT_TRUE(Shuffle().TryActive());
  // The bottle goes while the choice is still open; its model must go too, or the choice would
  // offer a bottle that is no longer on the board.
  board->RemoveWithNotification(1);
  EXPECT_FALSE(shuffles->ContainsKey(1));
}

}  // namespace
}  // namespace puzzle
