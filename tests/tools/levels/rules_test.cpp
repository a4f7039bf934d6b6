/*
 * Checks the pour rules in two ways: with hand-written boards whose result is known, and by
 * playing random boards side by side with puzzle::BottleModel. Rules reads and changes the packed
 * state in board.start, while Layers turns that state back into colours and hidden flags so that
 * both sides can be compared. The remaining tests cover completion, the two win conditions and the
 * boards that the builder refuses.
 */
#include "levels/rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "levels/seeded_random.h"
#include "puzzle/model/bottle_model.h"
#include "tools/levels/board_builder.h"

namespace levels {
namespace {

using testing::MakeTestBoard;
using testing::ParseBottles;

std::vector<LayerSpec> Layers(const Board& board, int b) {
  std::vector<LayerSpec> layers;
  const Rules rules(board.puzzle);
  for (int i = 0; i < rules.Count(board.start, b); ++i) {
    // The byte at the bottle's offset is not a layer, so layer i, counted from the bottom, sits at
    // offset + 1 + i.
    const auto cell = board.start[board.puzzle.offset(b) + 1 + static_cast<std::size_t>(i)];
    layers.push_back({Puzzle::ColorOf(cell), Puzzle::IsHidden(cell)});
  }
  return layers;
}

struct PourCase {
  const char* name;
  std::vector<std::string> bottles;
  Move move;
  // Zero differs from a refusal: the pour is accepted and moves nothing, but it reveals the hidden
  // top of the source.
  int amount;  // -1: refused
  std::vector<std::string> after;
  bool destinationCompleted;
};

class RulesPour : public ::testing::TestWithParam<PourCase> {};

TEST_P(RulesPour, MovesTheGamesAmountAndReveals) {
  const auto& c = GetParam();
  auto board = MakeTestBoard(c.bottles, Goal::SortAll);
  const Rules rules(board.puzzle);
  // The amount must be read before TryPour, which changes the same state.
  EXPECT_EQ(rules.PourAmount(board.start, c.move.from, c.move.to), c.amount);
  EXPECT_EQ(rules.TryPour(board.start, c.move), c.amount >= 0);
  const auto expected = MakeTestBoard(c.after, Goal::SortAll);
  for (int b = 0; b < board.puzzle.bottleCount(); ++b)
    EXPECT_EQ(Layers(board, b), Layers(expected, b)) << "bottle " << b;
  EXPECT_EQ(rules.IsCompleted(board.start, c.move.to), c.destinationCompleted);
}

// RevealsHiddenRunOfOneColour pours the single 1 away, which leaves a hidden 2 on top. That 2 and
// the 2 below it are revealed together, and the reveal stops at the 3, giving 3h 2 2. In
// LimitedByRoom a run of three meets a bottle with three of its four places taken, so one layer
// moves. Hidden tops are still matched by colour, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Table, RulesPour,
    ::testing::Values(
        PourCase{"RunIntoEmpty", {"1 2 2", ""}, {0, 1}, 2, {"1", "2 2"}, false},
        PourCase{"OntoSameTop", {"1 2", "3 2"}, {0, 1}, 1, {"1", "3 2 2"}, false},
        PourCase{"OtherTopRefused", {"1 2", "2 1"}, {0, 1}, -1, {"1 2", "2 1"}, false},
        PourCase{"FullRefused", {"2", "1 1 1 2"}, {0, 1}, -1, {"2", "1 1 1 2"}, false},
        PourCase{"EmptySourceRefused", {"", "1"}, {0, 1}, -1, {"", "1"}, false},
        PourCase{"SameBottleRefused", {"1 1"}, {0, 0}, -1, {"1 1"}, false},
        PourCase{"LimitedByRoom", {"2 2 2", "1 1 2"}, {0, 1}, 1, {"2 2", "1 1 2 2"}, false},
        PourCase{"FillsAndCompletes", {"1 1", "1 1"}, {0, 1}, 2, {"", "1 1 1 1"}, true},
        PourCase{"FullOfOneColourWithHiddenIsNotComplete", {"1", "1h 1 1"}, {0, 1}, 1, {"", "1h 1 1 1"}, false},
        PourCase{"RevealsHiddenRunOfOneColour", {"3h 2h 2h 1", ""}, {0, 1}, 1, {"3h 2 2", "1"}, false},
        PourCase{"RunStopsAtHiddenLayer", {"1h 1 1", ""}, {0, 1}, 2, {"1", "1 1"}, false},
        PourCase{"HiddenTopMovesNothingButReveals", {"2h 1h 1h", ""}, {0, 1}, 0, {"2h 1 1", ""}, false},
        PourCase{"HiddenColoursCompareByColour", {"2h 1h", "1"}, {0, 1}, 0, {"2h 1", "1"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rules, NeedFillAndCompletedBottlesCannotBePouredFrom) {
  auto board = MakeTestBoard({"*1", "1 1 1", "1", ""}, Goal::SortAll);
  const Rules rules(board.puzzle);
  EXPECT_EQ(rules.PourAmount(board.start, 0, 3), -1);
  // This pour must complete bottle 1 first. Bottle 3 is empty and would take the colour, so the
  // refusal that follows comes from the completion.
  ASSERT_TRUE(rules.TryPour(board.start, {2, 1}));
  ASSERT_TRUE(rules.IsCompleted(board.start, 1));
  EXPECT_EQ(rules.PourAmount(board.start, 1, 3), -1);
}

TEST(Rules, WinsOnlyWhenAPourCompletesANeedFillBottle) {
  // A need-fill bottle that starts full is not complete and takes no pour.
  auto startsFull = MakeTestBoard({"*1 1 1 1", "1"}, Goal::FillNeedFill);
  EXPECT_FALSE(Rules(startsFull.puzzle).IsWon(startsFull.start));

  // Three layers and one poured reach the capacity of four. The win needs that pour, unlike the
  // sort goal, which a board can meet from its start.
  auto board = MakeTestBoard({"*1 1 1", "1"}, Goal::FillNeedFill);
  const Rules rules(board.puzzle);
  EXPECT_FALSE(rules.IsWon(board.start));
  ASSERT_TRUE(rules.TryPour(board.start, {1, 0}));
  EXPECT_TRUE(rules.IsWon(board.start));
}

TEST(Rules, SortGoalNeedsFullBottlesOfOneVisibleColour) {
  // The losing rows each break one condition: not full, a hidden layer, or mixed colours. Empty
  // bottles do not prevent a win.
  const struct {
    std::vector<std::string> bottles;
    bool won;
  } cases[] = {
      {{"1 1 1 1", "", "2 2 2 2"}, true},
      {{"1 1 1", "1"}, false},
      {{"1h 1 1 1", ""}, false},
      {{"1 1 2 2", "2 2 1 1"}, false},
  };
  for (const auto& c : cases) {
    const auto board = MakeTestBoard(c.bottles, Goal::SortAll);
    EXPECT_EQ(Rules(board.puzzle).IsWon(board.start), c.won) << ::testing::PrintToString(c.bottles);
  }
}

// The solver's rules against the game's own model, pour by pour, on random
// boards with hidden layers; completed bottles get the lock the game gives.
TEST(Rules, AgreeWithTheGamesBottleModel) {
  // A fixed seed gives the same boards on each run, so a failing round and step can be replayed.
  SeededRandom random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<BottleStart> bottles(5);
    for (auto& bottle : bottles) {
      bottle.traits.capacity = 3 + random.Below(2);
      const int layers = random.Below(bottle.traits.capacity + 1);
      for (int i = 0; i < layers; ++i) bottle.layers.push_back({random.Below(3), false});
      // Hidden layers are a block from the bottom up, from none to the whole bottle, so no visible
      // layer lies under a hidden one.
      const int hidden = layers > 0 ? random.Below(layers + 1) : 0;
      for (int i = 0; i < hidden; ++i) bottle.layers[static_cast<std::size_t>(i)].hidden = true;
    }
    auto board = MakeBoard(bottles, Goal::SortAll);
    const Rules rules(board.puzzle);
    std::vector<std::unique_ptr<puzzle::BottleModel>> models;
    for (std::size_t b = 0; b < bottles.size(); ++b) {
      std::vector<std::int32_t> colors;
      for (const auto& layer : bottles[b].layers) colors.push_back(layer.colorId);
      models.push_back(std::make_unique<puzzle::BottleModel>(static_cast<int>(b), bottles[b].traits.capacity,
                                                             engine::Vector3{}, 0, colors));
      for (std::size_t i = 0; i < bottles[b].layers.size(); ++i)
        models.back()->Colors()[i].IsHidden = bottles[b].layers[i].hidden;
    }
    for (int step = 0; step < 12; ++step) {
      const Move move{random.Below(5), random.Below(5)};
      if (move.from == move.to) continue;
      auto& from = *models[static_cast<std::size_t>(move.from)];
      auto& to = *models[static_cast<std::size_t>(move.to)];
      std::int32_t moved = 0;
      std::int32_t color = 0;
      const int amount = rules.PourAmount(board.start, move.from, move.to);
      const bool accepted = from.TryMoveColorsTo(to, moved, color);
      // Both sides must agree before either result is used. The assertion ends the test at the
      // first difference, since later steps would compare two different boards.
      ASSERT_EQ(accepted, amount >= 0) << "round " << round << " step " << step;
      if (!accepted) continue;
      ASSERT_EQ(moved, amount);
      rules.ApplyPour(board.start, move.from, move.to, amount);
      // Rules refuses to pour from a completed bottle on its own, while the model is blocked here
      // by hand, in both directions, so that later steps stay comparable.
      if (to.IsCompleted()) {
        to.BlockerForPop().BlockBy("COMPLETED_BOTTLE");
        to.BlockerForPush().BlockBy("COMPLETED_BOTTLE");
      }
      for (int b = 0; b < 5; ++b) {
        const auto& model = *models[static_cast<std::size_t>(b)];
        std::vector<LayerSpec> expected;
        for (const auto& layer : model.Colors()) expected.push_back({layer.ColorId, layer.IsHidden});
        ASSERT_EQ(Layers(board, b), expected) << "round " << round << " bottle " << b;
        ASSERT_EQ(rules.IsCompleted(board.start, b), model.IsCompleted());
      }
    }
  }
}

// In turn: five layers in a bottle for four, a colour of 127, a capacity of zero, and the
// need-fill goal with no need-fill bottle.
TEST(Rules, BoardsOutsideTheSolversRangeAreRefused) {
  EXPECT_THROW(MakeTestBoard({"1 1 1 1 1"}, Goal::SortAll), std::invalid_argument);
  EXPECT_THROW(MakeTestBoard({"127"}, Goal::SortAll), std::invalid_argument);
  EXPECT_THROW(MakeTestBoard({"1/0"}, Goal::SortAll), std::invalid_argument);
  EXPECT_THROW(MakeTestBoard({"1 1", ""}, Goal::FillNeedFill), std::invalid_argument);
}

}  // namespace
}  // namespace levels
