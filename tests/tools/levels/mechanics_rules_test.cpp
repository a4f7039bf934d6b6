/*
 * Plays short pour sequences on small boards, then checks which pour the rules refuse and how
 * locks, deliveries and order slots stand when play stops. Each table row becomes a board through
 * MakeTestBoard. Rules::TryPour changes that board's start state in place, so the queries after
 * the loop read the final position. A separate test checks that boards whose goal and orders
 * disagree throw while they are being built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/rules.h"
#include "tools/levels/board_builder.h"

namespace levels {
namespace {

using testing::MakeTestBoard;

// Pours in turn on a board with closed bottles or orders, and where it ends.
struct MechanicCase {
  const char* name;
  // Layers run from bottom to top, and a bottle holds four here. A prefix closes the bottle: f1:2
  // waits for two completions of colour 1, p2 for two completions of whatever colour, and ad stays
  // closed.
  std::vector<std::string> bottles;
  // Empty: the sort goal.
  std::vector<int> orders;
  std::vector<Move> moves;
  // The first pour the rules refuse, or -1.
  int refusedAt;
  // Bottle indexes in ascending order, because the test collects them that way; delivered follows
  // the same rule.
  std::vector<int> closed;
  std::vector<int> delivered;
  // The colour each of the two slots asks for at the end, or -1 for a slot with no order. Rows
  // without orders leave it empty, as it is not compared for them.
  std::vector<int> slots;
  // Compared on order boards alone; in the other rows false says nothing about the board.
  bool won;
};

class MechanicRules : public ::testing::TestWithParam<MechanicCase> {};

TEST_P(MechanicRules, PlayAsTheGameDoes) {
  const auto& c = GetParam();
  // The goal has to follow the orders: orders with the sort goal, or the order goal without
  // orders, make MakeTestBoard throw.
  auto board = MakeTestBoard(c.bottles, c.orders.empty() ? Goal::SortAll : Goal::ServeOrders, c.orders);
  const Rules rules(board.puzzle);
  int refused = -1;
  // Play ends at the first refusal, so the moves after it are not tried.
  for (std::size_t i = 0; i < c.moves.size() && refused < 0; ++i)
    if (!rules.TryPour(board.start, c.moves[i])) refused = static_cast<int>(i);
  EXPECT_EQ(refused, c.refusedAt);
  std::vector<int> closed;
  std::vector<int> delivered;
  for (int b = 0; b < board.puzzle.bottleCount(); ++b) {
    if (rules.IsLocked(board.start, b)) closed.push_back(b);
    if (rules.IsDelivered(board.start, b)) delivered.push_back(b);
  }
  EXPECT_EQ(closed, c.closed);
  EXPECT_EQ(delivered, c.delivered);
  if (board.puzzle.hasOrders()) {
    EXPECT_EQ((std::vector<int>{rules.SlotColor(board.start, 0), rules.SlotColor(board.start, 1)}), c.slots);
    EXPECT_EQ(rules.IsWon(board.start), c.won);
  }
}

// In TheRefilledSlotTakesAWaitingBottle the slots start with 1 and 2 while 3 waits in the queue.
// Pour 1 to 0 completes colour 3, which no slot asks for, so bottle 0 waits. Pour 3 to 2 completes
// colour 1 and empties slot 0; order 3 moves in and at once takes bottle 0. Bottles 0 and 2 are
// delivered, and the slots end as -1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Table, MechanicRules,
    ::testing::Values(
        MechanicCase{"FrozenTakesNoPour", {"2 2", "f1:1 2"}, {}, {{0, 1}}, 0, {1}, {}, {}, false},
        MechanicCase{"FrozenGivesNoPour", {"", "f1:1 2"}, {}, {{1, 0}}, 0, {1}, {}, {}, false},
        MechanicCase{"ItsColourCompletedOpensTheFrozenBottle",
                     {"1 1 1", "1", "f1:1 2 2", "2 2"},
                     {},
                     {{1, 0}, {3, 2}},
                     -1,
                     {},
                     {},
                     {},
                     false},
        MechanicCase{
            "AnotherColourLeavesItFrozen", {"3 3 3", "3", "f1:1 2", ""}, {}, {{1, 0}, {3, 1}}, 1, {2}, {}, {}, false},
        MechanicCase{
            "FrozenForTwoStaysAfterOne", {"1 1 1", "1", "1 1 1", "1", "f1:2"}, {}, {{1, 0}}, -1, {4}, {}, {}, false},
        MechanicCase{"FrozenForTwoOpensAfterTwo",
                     {"1 1 1", "1", "1 1 1", "1", "f1:2"},
                     {},
                     {{1, 0}, {3, 2}},
                     -1,
                     {},
                     {},
                     {},
                     false},
        MechanicCase{"PacketCountsEveryColour",
                     {"1 1 1", "1", "2 2 2", "2", "p2 3"},
                     {},
                     {{1, 0}, {3, 2}},
                     -1,
                     {},
                     {},
                     {},
                     false},
        MechanicCase{
            "PacketForTwoStaysAfterOne", {"1 1 1", "1", "2 2 2", "2", "p2 3"}, {}, {{1, 0}}, -1, {4}, {}, {}, false},
        MechanicCase{"CounterOfZeroOpensOnTheFirstCompletion",
                     {"1 1 1", "1", "p0", "f1:0"},
                     {},
                     {{1, 0}},
                     -1,
                     {},
                     {},
                     {},
                     false},
        MechanicCase{"AdLockedNeverOpens", {"1 1 1", "1", "ad", "p1"}, {}, {{1, 0}, {0, 2}}, 1, {2}, {}, {}, false},
        MechanicCase{"CompletedBottlesFlyToTheirSlots",
                     {"1 1 1", "1", "2 2 2", "2"},
                     {1, 2},
                     {{1, 0}, {3, 2}},
                     -1,
                     {},
                     {0, 2},
                     {-1, -1},
                     true},
        MechanicCase{"AnEmptiedSlotLeavesTheOtherOrder",
                     {"1 1 1", "1", "2 2 2", "2"},
                     {1, 2},
                     {{1, 0}},
                     -1,
                     {},
                     {0},
                     {-1, 2},
                     false},
        MechanicCase{"TheRefilledSlotTakesAWaitingBottle",
                     {"3 3 3", "3", "1 1 1", "1"},
                     {1, 2, 3},
                     {{1, 0}, {3, 2}},
                     -1,
                     {},
                     {0, 2},
                     {-1, 2},
                     false},
        MechanicCase{
            "TheLowestSlotAskingTakesTheColour", {"4 4 4", "4"}, {4, 4, 7}, {{1, 0}}, -1, {}, {0}, {7, 4}, false},
        MechanicCase{"AnUnorderedColourWaits", {"2 2 2", "2"}, {1}, {{1, 0}}, -1, {}, {}, {1, -1}, false},
        MechanicCase{
            "ADeliveredBottleTakesNoPour", {"1 1 1", "1", "1"}, {1, 1}, {{1, 0}, {2, 0}}, 1, {}, {0}, {-1, 1}, false},
        MechanicCase{"AnOrderedColourOpensAFrozenBottleAsItFlies",
                     {"1 1 1", "1", "f1:1 2 2 2", "2"},
                     {1, 2},
                     {{1, 0}, {3, 2}},
                     -1,
                     {},
                     {0, 2},
                     {-1, -1},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MechanicRules, OrderBoardsAreRefusedWithoutTheirGoal) {
  EXPECT_THROW(MakeTestBoard({"1 1 1 1"}, Goal::ServeOrders), std::invalid_argument);
  EXPECT_THROW(MakeTestBoard({"1 1 1 1"}, Goal::SortAll, {1}), std::invalid_argument);
  EXPECT_THROW(MakeTestBoard({"1 1 1 1"}, Goal::ServeOrders, {127}), std::invalid_argument);
  EXPECT_THROW(MakeTestBoard({"1 f-1:1"}, Goal::SortAll), std::invalid_argument);
}

}  // namespace
}  // namespace levels
