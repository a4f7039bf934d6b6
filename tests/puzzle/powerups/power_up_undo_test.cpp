/*
 * Checks that the undo power-up takes back the newest pour or shuffle and nothing else. The undo
 * service listens to the board and to the shuffle dictionary and stacks what happens there; the
 * controller pays for a use, runs the undo and blocks the power-up while the stack is empty. That
 * block is refreshed only by Tick, so it can lag behind the stack within a frame. Most scenarios
 * are table rows whose steps are short text commands, compared with the board's text form, bottom
 * layer first. Undo restores layers and their order but does not hide what was already revealed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/runtime/log.h"
#include "puzzle/powerups/power_up_board.h"
#include "puzzle/powerups/power_up_models_factory.h"
#include "puzzle/powerups/power_up_undo_controller.h"

namespace puzzle {
namespace {

using testing::Describe;
using Strings = std::vector<std::string>;

app::PowerUpsConfig AllThree() {
  return {{{meta::PowerUpType::Undo, false, 0, 10, 1},
           {meta::PowerUpType::Shuffle, false, 0, 10, 1},
           {meta::PowerUpType::ExtraFlasks, false, 0, 10, 1}}};
}

class PowerUpUndoTest : public ::testing::Test {
 protected:
  void SetUpBoard(const Strings& bottles) {
    board = testing::MakeBoard(bottles);
    service = std::make_shared<PowerUpUndoService>(board, shuffles);
    controller = std::make_shared<PowerUpUndoController>(models, service);
    // Paid from an endless stock.
    Undo().SetItemAmount(99);
    // Succeeds without lowering the stock, so a table case can undo as often as it likes and
    // payment never decides the result.
    Undo().TrySpendItem = [](PowerUpModel&, int) { return true; };
    // Start has to come before the first pour: the service records moves only while it is running,
    // as StopForgetsTheBoard shows from the other end.
    controller->Start();
    service->UndoPerformed.Listen([this](IUndoCommand& command) { affected.push_back(command.GetAffectedBottles()); });
    for (const auto& [index, bottle] : *board) Record(*bottle);
  }
  void TearDown() override {
    // A test may dispose and reset the controller itself, hence the null check.
    if (controller) controller->Dispose();
  }
  PowerUpModel& Undo() { return *models->Require(meta::PowerUpType::Undo); }
  BottleModel& Bottle(int index) { return *board->TryGetValue(index); }
  // A failed ASSERT leaves only this helper, not the calling test, so later checks in the test
  // still run and may fail as a consequence.
  void Pour(int from, int to) {
    std::int32_t moved = 0, color = 0;
    ASSERT_TRUE(Bottle(from).TryMoveColorsTo(Bottle(to), moved, color)) << from << " -> " << to;
  }
  // What a use of the power-up does through the button.
  bool UseUndo() { return Undo().TryActive(); }
  // Keeps only pops and pushes flagged as animated. Pours made through Pour are not, so the list
  // shows what the undo itself played back.
  void Record(BottleModel& bottle) {
    bottle.OnColorPopped.Listen([this](BottleModel& b, ColorArray colors, bool animate) {
      if (animate) animated.push_back("pop " + std::to_string(b.BottleIndex()) + " " + std::to_string(colors->size()));
    });
    bottle.OnColorPushed.Listen([this](BottleModel& b, ColorArray colors, bool animate) {
      if (animate) animated.push_back("push " + std::to_string(b.BottleIndex()) + " " + std::to_string(colors->size()));
    });
  }
  bool Blocked() { return Undo().Blocker().Contains(PowerUpUndoController::UNDO_STACK_IS_EMPTY); }

  engine::LogCapture log;
  std::shared_ptr<PowerUpModelDictionary> models = CreatePowerUpModels(AllThree());
  std::shared_ptr<PowerUpShuffleModelDictionary> shuffles = std::make_shared<PowerUpShuffleModelDictionary>();
  std::shared_ptr<BottleModelDictionary> board;
  std::shared_ptr<PowerUpUndoService> service;
  std::shared_ptr<PowerUpUndoController> controller;
  std::vector<std::vector<std::int32_t>> affected;
  Strings animated;
};

TEST_F(PowerUpUndoTest, BlockedFromTheFirstTickWhileTheStackIsEmpty) {
  SetUpBoard({"1 2 2", "", "3", "1"});
  // Start alone does not set the token; the first Tick does. The same lag shows after the pour,
  // which fills the stack while the token stays until the next Tick.
  EXPECT_FALSE(Blocked());
  controller->Tick();
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(UseUndo());
  Pour(0, 1);
  EXPECT_TRUE(Blocked()) << "the token follows the stack only at the next tick";
  controller->Tick();
  EXPECT_FALSE(Blocked());
}

struct UndoCase {
  const char* name;
  Strings board;
  Strings steps;
  Strings after;
  bool canUndo;
  // An empty list means that the case does not check animations, not that none are expected.
  Strings animated = {};
};

class PowerUpUndoTable : public PowerUpUndoTest, public ::testing::WithParamInterface<UndoCase> {
 protected:
  // Runs one step of the form "verb a b". Numbers that are absent stay 0, so "undo" needs none and
  // "shuffle 0" only one.
  void Run(const std::string& step) {
    std::istringstream in(step);
    std::string verb;
    int a = 0, b = 0;
    in >> verb >> a >> b;
    if (verb == "pour") {
      Pour(a, b);
    } else if (verb == "undo") {
      // Ticked first because a token left from an empty stack would refuse the use even though a
      // move has been recorded since.
      controller->Tick();
      ASSERT_TRUE(UseUndo());
      EXPECT_FALSE(Undo().IsPending());
    } else if (verb == "shuffle") {
      auto model = std::make_shared<PowerUpShuffleModel>(board->TryGetValue(a), &random);
      // The model is added with notification before it performs, so the service knows it in time
      // to record the shuffle.
      shuffles->AddWithNotification(a, model);
      model->Pending();
      model->Perform();
    } else if (verb == "add") {
      auto bottle = std::make_shared<BottleModel>(a, 4, engine::Vector3{}, 3, std::span<const std::int32_t>{});
      Record(*bottle);
      // The notification tells the service about the new bottle; pours into it can then be undone
      // like those between the original ones.
      board->AddWithNotification(a, bottle);
    } else {
      FAIL() << "unknown step " << step;
    }
  }

  // The fixed seed keeps runs repeatable. The bottles shuffled in the table have one valid result
  // each, so the expected boards do not depend on it.
  engine::RandomSource random{1234};
};

TEST_P(PowerUpUndoTable, UndoesTheNewestMove) {
  const UndoCase& c = GetParam();
  SetUpBoard(c.board);
  for (const auto& step : c.steps) {
    SCOPED_TRACE(step);
    Run(step);
  }
  EXPECT_EQ(Describe(*board), c.after);
  EXPECT_EQ(service->CanUndo(), c.canUndo);
  if (!c.animated.empty()) EXPECT_EQ(animated, c.animated);
  controller->Tick();
  // After a tick the token must be the exact opposite of CanUndo.
  EXPECT_EQ(Blocked(), !c.canUndo);
}

// In "completion_empties_the_stack" the pour from 1 to 0 makes "1 1 1 1"; a finished bottle clears
// the whole stack, so the earlier pour from 2 to 3 can't be undone either. In
// "shuffle_pour_then_two_undos" the board goes "2h 1 1", "1 1 2", then "1 1" and "2"; the first
// undo returns the pour, the second the order, giving "2 1 1" with the 2 now visible.
INSTANTIATE_TEST_SUITE_P(
    Moves, PowerUpUndoTable,
    ::testing::Values(
        UndoCase{"pour_of_two_then_undo",
                 {"1 2 2", "", "3", "2"},
                 {"pour 0 3", "undo"},
                 {"1 2 2", "", "3", "2"},
                 false,
                 {"pop 3 2", "push 0 2"}},
        UndoCase{"revealed_source_layer_stays_visible", {"1h 2 2", ""}, {"pour 0 1", "undo"}, {"1 2 2", ""}, false},
        UndoCase{"completion_empties_the_stack",
                 {"1 1 1", "2 1", "3 2", ""},
                 {"pour 2 3", "pour 1 0"},
                 {"1 1 1 1", "2", "3", "2"},
                 false},
        UndoCase{
            "later_pour_first", {"1 2", "2", "1", ""}, {"pour 0 1", "pour 0 2", "undo"}, {"1", "2 2", "1", ""}, true},
        UndoCase{"two_pours_two_undos",
                 {"1 2", "2", "1", ""},
                 {"pour 0 1", "pour 0 2", "undo", "undo"},
                 {"1 2", "2", "1", ""},
                 false},
        UndoCase{"shuffle_then_undo", {"1 2", ""}, {"shuffle 0", "undo"}, {"1 2", ""}, false},
        UndoCase{"shuffle_revealed_top_stays_visible", {"2h 1 1", ""}, {"shuffle 0", "undo"}, {"2 1 1", ""}, false},
        UndoCase{"all_hidden_one_colour_keeps_its_reveal", {"1h 1h", ""}, {"shuffle 0", "undo"}, {"1h 1", ""}, false},
        UndoCase{"shuffle_pour_then_two_undos",
                 {"2h 1 1", ""},
                 {"shuffle 0", "pour 0 1", "undo", "undo"},
                 {"2 1 1", ""},
                 false},
        UndoCase{"shuffle_pour_then_one_undo", {"2h 1 1", ""}, {"shuffle 0", "pour 0 1", "undo"}, {"1 1 2", ""}, true},
        UndoCase{"extra_bottle_is_recorded", {"1 2", "3"}, {"add 2", "pour 0 2", "undo"}, {"1 2", "3", ""}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpUndoTest, AnUndoReportsTheBottlesItChanged) {
  SetUpBoard({"1 2 2", "", "3", "2"});
  Pour(0, 3);
  controller->Tick();
  ASSERT_TRUE(UseUndo());
  // One undo gives one report, naming both ends of the pour: 0 as source and 3 as target.
  EXPECT_EQ(affected, (std::vector<std::vector<std::int32_t>>{{0, 3}}));
}

TEST_F(PowerUpUndoTest, AnEmptyStackUndoesNothing) {
  SetUpBoard({"1 2", ""});
  // Called on the service directly, past the blocker that normally stops a use here. It must leave
  // the board alone and raise no UndoPerformed.
  service->Undo();
  EXPECT_TRUE(affected.empty());
  EXPECT_EQ(Describe(*board), (Strings{"1 2", ""}));
}

TEST_F(PowerUpUndoTest, AnUnpaidUseIsCalledOffAndTheNextOneWorks) {
  SetUpBoard({"1 2", ""});
  Pour(0, 1);
  controller->Tick();
  // The refused payment must cost nothing: the move stays on the stack and the power-up is no
  // longer pending. Were it left pending, the next TryActive would be refused even with payment
  // working again.
  Undo().TrySpendItem = [](PowerUpModel&, int) { return false; };
  Undo().TryActive();
  EXPECT_FALSE(Undo().IsPending());
  EXPECT_TRUE(service->CanUndo());
  Undo().TrySpendItem = [](PowerUpModel&, int) { return true; };
  EXPECT_TRUE(UseUndo());
  EXPECT_EQ(Describe(*board), (Strings{"1 2", ""}));
}

TEST_F(PowerUpUndoTest, StopForgetsTheBoard) {
  SetUpBoard({"1 2", ""});
  controller->Dispose();
  controller.reset();
  // The pour itself still works on the board, but after Dispose no one records it, so the stack
  // stays empty.
  Pour(0, 1);
  EXPECT_FALSE(service->CanUndo());
}

}  // namespace
}  // namespace puzzle
