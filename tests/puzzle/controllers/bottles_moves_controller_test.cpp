/*
 * Plays scripted taps through BottlesMovesController and compares the resulting board with what
 * each case expects. A case describes its bottles as layer strings and its steps as taps or
 * changes to the board. The parameterised test builds the bottles, runs the steps in order, then
 * checks the move count, selection flags, remembered bottle, layers and log lines. ClearSelection
 * has a test of its own, because a table step can only tap or alter bottles.
 */
#include "puzzle/controllers/bottles_moves_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "puzzle/doubles/recording_stats_tracker.h"
#include "puzzle/model/bottle_notation.h"

namespace puzzle {
namespace {

using testing::Describe;

// The last token of layers is the top of the bottle: pouring "1 2 2" into an empty bottle leaves
// "1" and moves "2 2". An "h" after a colour hides that layer, and an empty string gives an empty
// bottle.
struct BottleSetup {
  std::string layers;
  int capacity = 4;
};

// A tap on a named bottle, or an action between taps.
struct Step {
  // Zero means this step taps nothing, which is how a pure action such as a block is written.
  char bottle = 0;
  std::function<void(std::map<char, std::unique_ptr<BottleModel>>&)> action;
};

Step Tap(char bottle) { return Step{bottle, nullptr}; }

struct MovesCase {
  std::string name;
  std::map<char, BottleSetup> board;
  std::vector<Step> steps;
  int moves;
  // Letters come out in map key order, not tap order, so A and C selected is always written "AC".
  std::string selected;  // bottles whose IsSelected is set afterwards
  // Separate from selected because the two can differ: after a valid pour the source still has
  // IsSelected set while the controller remembers no bottle.
  char remembered;       // 0 when none
  // Only the bottles listed here have their layers checked.
  std::map<char, std::string> layers_after;
  std::vector<std::string> log;
};

class MovesControllerTest : public ::testing::TestWithParam<MovesCase> {};

TEST_P(MovesControllerTest, Script) {
  const MovesCase& c = GetParam();
  engine::LogCapture log;
  auto stats = std::make_shared<testing::RecordingStatsTracker>();
  BottlesMovesController controller(stats);
  std::map<char, std::unique_ptr<BottleModel>> bottles;
  int index = 0;
  // The map iterates in letter order, so indices follow the letters present: a board of A and C
  // gives A index 0 and C index 1.
  for (const auto& [name, setup] : c.board) bottles[name] = testing::MakeBottle(index++, setup.capacity, setup.layers);

  for (const auto& step : c.steps) {
    // The action runs before the tap, so a step holding both would tap the already changed board.
    if (step.action) step.action(bottles);
    if (step.bottle) controller.TrySelect(*bottles.at(step.bottle));
  }

  EXPECT_EQ(stats->moves, c.moves);
  std::string selected;
  for (const auto& [name, bottle] : bottles)
    if (bottle->IsSelected()) selected += name;
  EXPECT_EQ(selected, c.selected);
  EXPECT_EQ(controller.CurrentBottle(), c.remembered ? bottles.at(c.remembered).get() : nullptr);
  for (const auto& [name, expected] : c.layers_after) EXPECT_EQ(Describe(*bottles.at(name)), expected) << name;
  std::vector<std::string> lines;
  // Lines that begin with "Peak Id" are dropped so the cases need not list them. The rest must
  // match exactly, in number and order.
  for (const auto& line : log.Messages())
    if (line.rfind("Peak Id", 0) != 0) lines.push_back(line);
  EXPECT_EQ(lines, c.log);
}

// The reason given here is the text that later shows up in the expected log as "0 : ANIMATION".
const auto kBlockPopOfA = [](std::map<char, std::unique_ptr<BottleModel>>& bottles) {
  bottles.at('A')->BlockerForPop().BlockBy("ANIMATION");
};

// Each case's name becomes part of the gtest name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Taps, MovesControllerTest,
    ::testing::Values(
        MovesCase{"PourCountsOneMoveAndKeepsSourceSelected",
                  {{'A', {"1 2 2"}}, {'B', {""}}},
                  {Tap('A'), Tap('B')},
                  1,
                  "A",
                  0,
                  {{'A', "1"}, {'B', "2 2"}},
                  {"Select bottle", "Try move", "Valid move"}},
        MovesCase{"OtherTopColourIsInvalidAndDeselects",
                  {{'A', {"1"}}, {'B', {"2"}}},
                  {Tap('A'), Tap('B')},
                  0,
                  "",
                  0,
                  {{'A', "1"}, {'B', "2"}},
                  {"Select bottle", "Try move", "Invalid move"}},
        MovesCase{"SameBottleTwiceDeselects",
                  {{'A', {"1"}}},
                  {Tap('A'), Tap('A')},
                  0,
                  "",
                  0,
                  {{'A', "1"}},
                  {"Select bottle", "Same bottles"}},
        MovesCase{"FullTargetDeselectsAndIsNotSelected",
                  {{'A', {"1"}}, {'C', {"1 1", 2}}},
                  {Tap('A'), Tap('C')},
                  0,
                  "",
                  0,
                  {{'A', "1"}, {'C', "1 1"}},
                  {"Select bottle", "Is bottle can pop"}},
        MovesCase{"EmptyBottleWhileIdleIsIgnored", {{'A', {""}}}, {Tap('A')}, 0, "", 0, {{'A', ""}}, {}},
        MovesCase{"PopBlockedBottleWhileIdleIsIgnored",
                  {{'A', {"1"}}},
                  {Step{0, kBlockPopOfA}, Tap('A')},
                  0,
                  "",
                  0,
                  {{'A', "1"}},
                  {"Pop: Blocked by:\n0 : ANIMATION"}},
        MovesCase{"SourceBlockedBeforeSecondTapRefusesAndStaysLifted",
                  {{'A', {"1"}}, {'B', {""}}},
                  {Tap('A'), Step{0, kBlockPopOfA}, Tap('B')},
                  0,
                  "A",
                  0,
                  {{'A', "1"}, {'B', ""}},
                  {"Select bottle"}},
        MovesCase{
            "PushBlockedTargetLogsAndDeselects",
            {{'A', {"1"}}, {'B', {""}}},
            {Tap('A'), Step{0, [](auto& bottles) { bottles.at('B')->BlockerForPush().BlockBy("COMPLETED_BOTTLE"); }},
             Tap('B')},
            0,
            "",
            0,
            {{'A', "1"}, {'B', ""}},
            {"Select bottle", "Push: Blocked by:\n0 : COMPLETED_BOTTLE", "Is bottle can pop"}},
        MovesCase{"HiddenTopPourMovesNothingButCountsAndReveals",
                  {{'A', {"1 2h"}}, {'B', {"2"}}},
                  {Tap('A'), Tap('B')},
                  1,
                  "A",
                  0,
                  {{'A', "1 2"}, {'B', "2"}},
                  {"Select bottle", "Try move", "Valid move"}},
        MovesCase{"ThirdTapStartsAFreshSelection",
                  {{'A', {"1 2"}}, {'B', {""}}, {'C', {"3"}}},
                  {Tap('A'), Tap('B'), Tap('C')},
                  1,
                  "AC",
                  'C',
                  {{'A', "1"}, {'B', "2"}, {'C', "3"}},
                  {"Select bottle", "Try move", "Valid move", "Select bottle"}}),
    [](const auto& info) { return info.param.name; });

// With false the controller forgets the bottle but leaves its IsSelected flag up; with true it
// lowers the flag as well.
TEST(BottlesMovesController, ClearSelectionDeselectsOnlyWhenAsked) {
  auto stats = std::make_shared<testing::RecordingStatsTracker>();
  BottlesMovesController controller(stats);
  auto a = testing::MakeBottle(0, 4, "1");
  controller.TrySelect(*a);
  controller.ClearSelection(false);
  EXPECT_TRUE(a->IsSelected());
  EXPECT_EQ(controller.CurrentBottle(), nullptr);
  // Since the controller has forgotten the bottle, this tap starts a new selection instead of
  // counting as a second tap on the same one.
  controller.TrySelect(*a);
  controller.ClearSelection(true);
  EXPECT_FALSE(a->IsSelected());
  // Clearing with nothing remembered has to be harmless.
  controller.ClearSelection(true);
  EXPECT_EQ(controller.CurrentBottle(), nullptr);
}

}  // namespace
}  // namespace puzzle
