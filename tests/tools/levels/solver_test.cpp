#include "levels/solver.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>

#include "levels/level_generator.h"
#include "levels/lower_bound.h"
#include "levels/rules.h"
#include "tools/levels/board_builder.h"

namespace levels {
namespace {

using testing::MakeTestBoard;

// Plain breadth-first search over the rules: no bound, no prune, no
// canonical order. The fewest pours, or nothing when no pour sequence wins.
std::optional<int> BreadthFirstDistance(const Board& board, std::span<const std::uint8_t> start) {
  const Rules rules(board.puzzle);
  std::map<std::vector<std::uint8_t>, int> seen{{{start.begin(), start.end()}, 0}};
  std::deque<std::vector<std::uint8_t>> open{{start.begin(), start.end()}};
  while (!open.empty()) {
    const auto state = open.front();
    open.pop_front();
    const int distance = seen.at(state);
    if (rules.IsWon(state)) return distance;
    for (const Move move : LegalMoves(board.puzzle, state)) {
      auto next = state;
      rules.TryPour(next, move);
      if (seen.emplace(next, distance + 1).second) open.push_back(std::move(next));
    }
  }
  return std::nullopt;
}

// The pours are legal and end in a win.
void ExpectWins(const Board& board, const std::vector<Move>& moves) {
  const Rules rules(board.puzzle);
  auto state = board.start;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    ASSERT_FALSE(rules.IsWon(state)) << "won before pour " << i + 1;
    ASSERT_TRUE(rules.TryPour(state, moves[i])) << "pour " << i + 1 << " is not allowed";
  }
  EXPECT_TRUE(rules.IsWon(state));
}

struct KnownBoard {
  const char* name;
  std::vector<std::string> bottles;
  Goal goal;
  int optimalMoves;
};

class SolverKnownBoards : public ::testing::TestWithParam<KnownBoard> {};

TEST_P(SolverKnownBoards, FindsTheKnownOptimalLength) {
  const auto& c = GetParam();
  const auto board = MakeTestBoard(c.bottles, c.goal);
  // The table's own lengths, checked against a search that shares nothing
  // with the solver but the rules.
  EXPECT_EQ(BreadthFirstDistance(board, board.start), c.optimalMoves);
  const auto optimal = Solve(board, {.mode = SearchMode::Optimal});
  ASSERT_EQ(optimal.outcome, Outcome::Solved);
  EXPECT_EQ(static_cast<int>(optimal.moves.size()), c.optimalMoves);
  ExpectWins(board, optimal.moves);

  const auto any = Solve(board, {.mode = SearchMode::AnySolution});
  ASSERT_EQ(any.outcome, Outcome::Solved);
  EXPECT_GE(static_cast<int>(any.moves.size()), c.optimalMoves);
  ExpectWins(board, any.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolverKnownBoards,
    ::testing::Values(KnownBoard{"TwoPoursIntoNeedFill", {"1 0 0", "1 0 0", "*"}, Goal::FillNeedFill, 2},
                      KnownBoard{"OneDigBeforeTheSecondRun", {"0 1", "1 0", "", "*/2"}, Goal::FillNeedFill, 3},
                      KnownBoard{"DigsTwiceAndRevealsOnTheWay", {"0h 1", "0 0 0 1", "", "*"}, Goal::FillNeedFill, 4},
                      KnownBoard{
                          "FullyHiddenBottleRevealedByAnEmptyPour", {"0h 0h", "0 0", "*"}, Goal::FillNeedFill, 3},
                      KnownBoard{"StartLayerFixesTheColour", {"1 1 1 0", "0 0 1", "", "*0"}, Goal::FillNeedFill, 3},
                      KnownBoard{"AlreadySorted", {"1 1 1 1", ""}, Goal::SortAll, 0},
                      KnownBoard{"SwapTwoColours", {"0 1/2", "1 0/2", "/2"}, Goal::SortAll, 3},
                      KnownBoard{"ThreeColoursOneEmpty", {"0 1 2/3", "2 0 1/3", "1 2 0/3", "/3"}, Goal::SortAll, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, ProvesBoardsUnsolvable) {
  const struct {
    const char* name;
    std::vector<std::string> bottles;
    Goal goal;
  } cases[] = {
      {"TooFewLayersOfAnyColour", {"0 1 0", "1 0 1", "", "*"}, Goal::FillNeedFill},
      {"NoPourAtAll", {"0 1/2", "1 0/2"}, Goal::SortAll},
      {"NeedFillStartsMixed", {"0 0 0 0", "1 1 1 1", "", "*0 1"}, Goal::FillNeedFill},
  };
  for (const auto& c : cases) {
    const auto board = MakeTestBoard(c.bottles, c.goal);
    for (const auto mode : {SearchMode::Optimal, SearchMode::AnySolution}) {
      const auto result = Solve(board, {.mode = mode});
      EXPECT_EQ(result.outcome, Outcome::Unsolvable) << c.name;
      EXPECT_TRUE(result.moves.empty()) << c.name;
    }
  }
}

// Both modes agree with breadth-first search on `board` (solvable or not,
// and the optimal length), their pours win, and along the optimal path the
// bound stays at or below the pours left.
void ExpectAgreesWithBreadthFirstSearch(const Board& board, int round) {
  const auto expected = BreadthFirstDistance(board, board.start);
  const auto optimal = Solve(board, {.mode = SearchMode::Optimal});
  const auto any = Solve(board, {.mode = SearchMode::AnySolution});
  ASSERT_NE(optimal.outcome, Outcome::BudgetExceeded) << "round " << round;
  if (!expected) {
    EXPECT_EQ(optimal.outcome, Outcome::Unsolvable) << "round " << round;
    EXPECT_EQ(any.outcome, Outcome::Unsolvable) << "round " << round;
    return;
  }
  ASSERT_EQ(optimal.outcome, Outcome::Solved) << "round " << round;
  EXPECT_EQ(static_cast<int>(optimal.moves.size()), *expected) << "round " << round;
  ExpectWins(board, optimal.moves);
  ASSERT_EQ(any.outcome, Outcome::Solved) << "round " << round;
  ExpectWins(board, any.moves);
  const Rules rules(board.puzzle);
  const LowerBound bound(board.puzzle);
  auto state = board.start;
  for (std::size_t i = 0; i <= optimal.moves.size(); ++i) {
    EXPECT_LE(bound.Estimate(state), static_cast<int>(optimal.moves.size() - i)) << "round " << round;
    if (i < optimal.moves.size()) rules.TryPour(state, optimal.moves[i]);
  }
}

// Small random boards of both goals: the optimal length and solvability
// agree with a plain breadth-first search, and the bound never overestimates.
TEST(Solver, AgreesWithBreadthFirstSearchOnRandomBoards) {
  SeededRandom random(11);
  int solvable = 0;
  int unsolvable = 0;
  for (int round = 0; round < 120; ++round) {
    const bool needFill = round % 2 == 0;
    const int colors = 2 + random.Below(2);
    auto bottles = DealClassicBottles(colors, random.Below(2) + (needFill ? 0 : 1), 3, random);
    for (auto& bottle : bottles)
      if (bottle.layers.size() >= 2 && random.Below(3) == 0) bottle.layers[0].hidden = true;
    if (needFill) bottles.push_back({{3, true}, {}});
    const auto board = MakeBoard(bottles, needFill ? Goal::FillNeedFill : Goal::SortAll);
    (BreadthFirstDistance(board, board.start) ? solvable : unsolvable) += 1;
    ExpectAgreesWithBreadthFirstSearch(board, round);
  }
  // The table must exercise both answers.
  EXPECT_GE(solvable, 10);
  EXPECT_GE(unsolvable, 2);
}

// Small random order boards with frozen, packet and ad-locked bottles: the
// same agreement with breadth-first search, and the bound stays admissible.
TEST(Solver, AgreesWithBreadthFirstSearchOnRandomMechanicBoards) {
  SeededRandom random(23);
  int solvable = 0;
  int unsolvable = 0;
  for (int round = 0; round < 80; ++round) {
    const int colors = 2 + random.Below(2);
    auto bottles = DealClassicBottles(colors, 1 + random.Below(2), 3, random);
    auto& locked = bottles[static_cast<std::size_t>(random.Below(colors))].traits;
    switch (random.Below(3)) {
      case 0:
        locked.lock = BottleLock::Frozen;
        locked.lockColor = random.Below(colors);
        locked.lockAmount = 1;
        break;
      case 1:
        locked.lock = BottleLock::Packet;
        locked.lockAmount = 1 + random.Below(2);
        break;
      default: bottles.push_back({{3, false, BottleLock::Ads}, {}}); break;
    }
    std::vector<int> orders;
    for (int color = 0; color < colors; ++color) orders.push_back(color);
    random.Shuffle(orders);
    const auto board = MakeBoard(bottles, Goal::ServeOrders, orders);
    (BreadthFirstDistance(board, board.start) ? solvable : unsolvable) += 1;
    ExpectAgreesWithBreadthFirstSearch(board, round);
  }
  EXPECT_GE(solvable, 10);
  EXPECT_GE(unsolvable, 2);
}

// The solver never watches a video: a board won only with the ad-locked
// bottle is unsolvable, the same board with a free bottle is not.
TEST(Solver, NeverOpensAnAdLockedBottle) {
  EXPECT_EQ(Solve(MakeTestBoard({"0 1/2", "1 0/2", "ad/2"}, Goal::SortAll)).outcome, Outcome::Unsolvable);
  EXPECT_EQ(Solve(MakeTestBoard({"0 1/2", "1 0/2", "/2"}, Goal::SortAll)).outcome, Outcome::Solved);
}

// Filling an empty twin with a whole one-colour bottle completes it, which
// counts: here it opens the packet that holds the only way on.
TEST(Solver, AWholeBottleMovedIntoAnEmptyTwinCounts) {
  const auto board = MakeTestBoard({"1 1 1 1", "", "p1 0 0 0", "*0"}, Goal::FillNeedFill);
  const auto solved = Solve(board);
  ASSERT_EQ(solved.outcome, Outcome::Solved);
  EXPECT_EQ(solved.moves, (std::vector<Move>{{0, 1}, {2, 3}}));
  ExpectWins(board, solved.moves);
}

TEST(Solver, ASpentBudgetIsNotUnsolvable) {
  SeededRandom random(3);
  const auto board = MakeBoard(DealClassicBottles(12, 2, 4, random), Goal::SortAll);
  const auto starved = Solve(board, {.mode = SearchMode::Optimal, .maxStates = 50});
  EXPECT_EQ(starved.outcome, Outcome::BudgetExceeded);
  EXPECT_TRUE(starved.moves.empty());
  const auto timed = Solve(board, {.mode = SearchMode::Optimal, .timeLimit = std::chrono::milliseconds(0)});
  EXPECT_EQ(timed.outcome, Outcome::BudgetExceeded);

  const auto solved = Solve(board, {.mode = SearchMode::AnySolution});
  ASSERT_EQ(solved.outcome, Outcome::Solved);
  ExpectWins(board, solved.moves);
}

TEST(Solver, TwinsAreOneStateWhateverTheirOrder) {
  const auto a = MakeTestBoard({"1 2", "2 1", "", "*"}, Goal::FillNeedFill);
  const auto b = MakeTestBoard({"", "2 1", "1 2", "*"}, Goal::FillNeedFill);
  auto ca = a.start;
  auto cb = b.start;
  a.puzzle.Canonicalize(ca);
  b.puzzle.Canonicalize(cb);
  EXPECT_EQ(ca, cb);
  // The need-fill bottle is no twin of the others.
  const auto c = MakeTestBoard({"", "2 1", "1 2", "*1"}, Goal::FillNeedFill);
  auto cc = c.start;
  c.puzzle.Canonicalize(cc);
  EXPECT_NE(ca, cc);
}

}  // namespace
}  // namespace levels
