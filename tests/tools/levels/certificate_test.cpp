/*
 * Replays short pour lists on hand-made levels and checks both the verdict and the reason for a
 * refusal. The bottle texts of a case become a level record through MakeTestLevel, and
 * ReplayInGame plays the pours on that record. A win has to come with the last pour: a list that
 * stops early fails, and so does one that goes on after the goal is met.
 */
#include "levels/certificate.h"

#include <gtest/gtest.h>

#include "tools/levels/board_builder.h"

namespace levels {
namespace {

using testing::MakeTestLevel;

// One replay; the moves index the bottle texts from 0, while the pours named in a failure count
// from 1.
struct ReplayCase {
  const char* name;
  std::vector<std::string> bottles;
  Goal goal;
  std::vector<Move> moves;
  // Empty when the replay must win; otherwise a fragment of the failure.
  std::string failure;
  // The default lets the cases without orders leave this field out.
  std::vector<int> orders = {};
};

class ReplayInGameTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayInGameTest, WinsOnlyWhatTheGameWins) {
  const auto& c = GetParam();
  // The goal is passed on its own because MakeTestLevel stores bottles and orders but no goal.
  const auto certificate = ReplayInGame(MakeTestLevel(c.bottles, c.orders), c.goal, c.moves);
  EXPECT_EQ(certificate.won, c.failure.empty()) << certificate.failure;
  // An empty fragment is found at position 0 of any text, so for a winning case this line holds by
  // itself and the check above decides.
  EXPECT_NE(certificate.failure.find(c.failure), std::string::npos) << certificate.failure;
}

// In NeedFillWin the pours bring two 0s each into bottle 2, which reaches its capacity of 4 on the
// last one. In the frozen cases "f2:1" waits for one completed bottle of colour 2: pour 1 -> 0
// makes four 2s and opens it, while four 1s leave it shut. "p1" opens on either colour, "p2" still
// waits after one. WaitingBottleServedWhenItsOrderIsPlaced completes colour 3 first although its
// order stands third, so that bottle has to be kept and served later for the last pour to win.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayInGameTest,
    ::testing::Values(
        ReplayCase{"NeedFillWin", {"1 0 0", "1 0 0", "*"}, Goal::FillNeedFill, {{0, 2}, {1, 2}}, ""},
        ReplayCase{"HiddenLayersRevealedOnTheWay",
                   {"0h 1", "0 0 0 1", "", "*"},
                   Goal::FillNeedFill,
                   {{1, 2}, {1, 3}, {0, 2}, {0, 3}},
                   ""},
        ReplayCase{"TooShort", {"1 0 0", "1 0 0", "*"}, Goal::FillNeedFill, {{0, 2}}, "did not fire"},
        ReplayCase{"MovesAfterTheWin",
                   {"1 0 0", "1 0 0", "*", ""},
                   Goal::FillNeedFill,
                   {{0, 2}, {1, 2}, {0, 3}},
                   "before the last pour"},
        ReplayCase{"PourOutOfNeedFillRefused",
                   {"1 0 0", "1 0 0", "*", ""},
                   Goal::FillNeedFill,
                   {{0, 2}, {2, 3}},
                   "pour 2 (2 -> 3) is refused"},
        ReplayCase{"PourOntoOtherColourRefused", {"1 0", "0 1", "*"}, Goal::FillNeedFill, {{0, 1}}, "refused"},
        ReplayCase{"CompletedBottleIsLocked",
                   {"1 1 1", "1", "", "*"},
                   Goal::FillNeedFill,
                   {{1, 0}, {0, 2}},
                   "pour 2 (0 -> 2) is refused"},
        ReplayCase{"NoSuchBottle", {"1 1", "*"}, Goal::FillNeedFill, {{0, 5}}, "names no bottle"},
        ReplayCase{"SortWin", {"0 1/2", "1 0/2", "/2"}, Goal::SortAll, {{0, 2}, {1, 0}, {1, 2}}, ""},
        ReplayCase{"SortUnfinished", {"0 1/2", "1 0/2", "/2"}, Goal::SortAll, {{0, 2}}, "not sorted"},
        ReplayCase{"FrozenBottleRefusedWhileFrozen",
                   {"2 2 2", "2", "f2:1 0 0 0 0", "*"},
                   Goal::FillNeedFill,
                   {{2, 3}},
                   "pour 1 (2 -> 3) is refused"},
        ReplayCase{"FrozenBottleOpensOnItsColour",
                   {"2 2 2", "2", "f2:1 0 0 0 0", "*"},
                   Goal::FillNeedFill,
                   {{1, 0}, {2, 3}},
                   ""},
        ReplayCase{"FrozenBottleStaysForAnotherColour",
                   {"1 1 1", "1", "f2:1 0 0 0 0", "*"},
                   Goal::FillNeedFill,
                   {{1, 0}, {2, 3}},
                   "pour 2 (2 -> 3) is refused"},
        ReplayCase{
            "PacketOpensOnAnyCompletion", {"1 1 1", "1", "p1 0 0 0 0", "*"}, Goal::FillNeedFill, {{1, 0}, {2, 3}}, ""},
        ReplayCase{"PacketForTwoStaysAfterOne",
                   {"1 1 1", "1", "p2 0 0 0 0", "*"},
                   Goal::FillNeedFill,
                   {{1, 0}, {2, 3}},
                   "pour 2 (2 -> 3) is refused"},
        ReplayCase{"AdLockedBottleTakesNoPour",
                   {"0 0 0", "ad", "0", "*"},
                   Goal::FillNeedFill,
                   {{2, 1}},
                   "pour 1 (2 -> 1) is refused"},
        ReplayCase{"OrdersWin", {"1 1 1", "1", "2 2 2", "2"}, Goal::ServeOrders, {{1, 0}, {3, 2}}, "", {1, 2}},
        ReplayCase{"WaitingBottleServedWhenItsOrderIsPlaced",
                   {"3 3 3", "3", "1 1 1", "1", "2 2 2", "2"},
                   Goal::ServeOrders,
                   {{1, 0}, {3, 2}, {5, 4}},
                   "",
                   {1, 2, 3}},
        ReplayCase{"RepeatedColourServedByBothSlots",
                   {"4 4 4", "4", "4 4 4", "4", "7 7 7", "7"},
                   Goal::ServeOrders,
                   {{1, 0}, {3, 2}, {5, 4}},
                   "",
                   {4, 4, 7}},
        ReplayCase{
            "OrdersLeftUnserved", {"1 1 1", "1", "2 2 2", "2"}, Goal::ServeOrders, {{1, 0}}, "did not fire", {1, 2}},
        ReplayCase{"OrdersServedBeforeTheLastPour",
                   {"1 1 1", "1", "2 2", "2"},
                   Goal::ServeOrders,
                   {{1, 0}, {3, 2}},
                   "before the last pour",
                   {1}},
        ReplayCase{"DeliveredBottleHasLeftTheBoard",
                   {"1 1 1", "1", "1 1 1", "1"},
                   Goal::ServeOrders,
                   {{1, 0}, {3, 0}},
                   "left the board",
                   {1, 1}},
        ReplayCase{
            "FrozenOrderLevel", {"1 1 1", "1", "f1:1 2 2 2", "2"}, Goal::ServeOrders, {{1, 0}, {3, 2}}, "", {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels
