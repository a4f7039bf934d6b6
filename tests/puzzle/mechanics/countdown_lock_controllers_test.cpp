/*
 * Drives the frozen and packet controllers against a real bottle dictionary and real pours, and
 * checks how completed bottles count down the locks on other bottles. A test first puts bottles on
 * the board and lock models in the dictionary keyed by the same bottle index, then calls Start,
 * which builds the controller over both shared dictionaries. From there a pour that completes a
 * bottle is the trigger, and results are read back from the models, the bottles' blockers and, for
 * packets, the recorded haptics. A frozen lock counts one colour only, while a packet counts
 * completions of different colours alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mechanic_board.h"
#include "puzzle/mechanics/bottle_frozen_controller.h"
#include "puzzle/mechanics/bottle_packet_controller.h"
#include "puzzle/mechanics/mechanics_test_doubles.h"

namespace puzzle {
namespace {

using testing::MechanicBoard;

class FrozenControllerTest : public ::testing::Test {
 protected:
  void AddFrozen(int index, int color, int amount) {
    frozen->Add(index, std::make_shared<BottleFrozenModel>(index, color, amount));
  }
  void Start() {
    // The controller is built here and not with the fixture, so a test can fill or replace the
    // board and the models first. A bottle that joins after this point is announced through
    // AddWithNotification.
    controller = std::make_shared<BottleFrozenController>(frozen, board.bottles);
    controller->Start();
  }

  MechanicBoard board;
  std::shared_ptr<BottleFrozenModelDictionary> frozen = std::make_shared<BottleFrozenModelDictionary>();
  std::shared_ptr<BottleFrozenController> controller;
};

TEST_F(FrozenControllerTest, CountsOnlyCompletionsOfItsColourAndOpensAtZero) {
  const int locked = board.Add("5 6").BottleIndex();
  AddFrozen(locked, 1, 3);
  const auto first = board.AddCompletable(1);
  const auto other = board.AddCompletable(2);
  const auto second = board.AddCompletable(1);
  const auto third = board.AddCompletable(1);
  Start();
  // Held from before the loop because the dictionary entry is gone once the count reaches zero,
  // while the last step still reads AmountToUnlock from the model.
  const auto model = frozen->TryGetValue(locked);
  std::vector<int> removed;
  frozen->OnRemoved.Listen([&](const int& index, const auto&) { removed.push_back(index); });
  EXPECT_FALSE(board.Playable(locked));
  EXPECT_FALSE(board.Pour(locked, first.target)) << "a frozen bottle cannot be poured from";

  struct Step {
    MechanicBoard::Pair pair;
    int remaining;
  };
  // The lock starts at 3 for colour 1: the first pair leaves 2, the colour 2 pair leaves it at 2,
  // then 1 and 0. The bottle must stay blocked until that last step.
  for (const Step step : {Step{first, 2}, Step{other, 2}, Step{second, 1}, Step{third, 0}}) {
    board.Complete(step.pair);
    EXPECT_EQ(model->AmountToUnlock(), step.remaining);
    EXPECT_EQ(board.Playable(locked), step.remaining == 0);
  }
  // Comparing the whole vector proves that the removal was raised exactly once, with the index of
  // the opened bottle.
  EXPECT_EQ(removed, (std::vector<int>{locked}));
  EXPECT_FALSE(frozen->ContainsKey(locked));
}

TEST_F(FrozenControllerTest, EveryFrozenBottleOfTheColourCountsTheSameCompletion) {
  const int a = board.Add("3").BottleIndex();
  const int b = board.Add("3").BottleIndex();
  const int other = board.Add("3").BottleIndex();
  AddFrozen(a, 1, 1);
  AddFrozen(b, 1, 2);
  AddFrozen(other, 2, 1);
  const auto pair = board.AddCompletable(1);
  Start();
  // One colour 1 completion reaches both colour 1 locks: a goes from 1 to 0 and opens, b goes from
  // 2 to 1 and stays shut. The colour 2 lock keeps its 1.
  board.Complete(pair);
  EXPECT_TRUE(board.Playable(a));
  EXPECT_FALSE(board.Playable(b));
  EXPECT_EQ(frozen->TryGetValue(b)->AmountToUnlock(), 1);
  EXPECT_EQ(frozen->TryGetValue(other)->AmountToUnlock(), 1);
}

TEST_F(FrozenControllerTest, ZeroOrLessStartsLockedAndOpensOnTheFirstCompletionOfItsColour) {
  for (const int amount : {0, -2}) {
    SCOPED_TRACE(amount);
    MechanicBoard fresh;
    // Add takes the next index from the bottle count, so a second pass on the same board would
    // continue the numbering. A new board and a new model dictionary give both passes the same
    // start, with the locked bottle at index 0.
    board = std::move(fresh);
    frozen = std::make_shared<BottleFrozenModelDictionary>();
    const int locked = board.Add("4").BottleIndex();
    AddFrozen(locked, 1, amount);
    const auto pair = board.AddCompletable(1);
    Start();
    // An amount that is already used up does not open the bottle at Start; the lock is only
    // released in answer to a completion.
    EXPECT_FALSE(board.Playable(locked));
    board.Complete(pair);
    EXPECT_TRUE(board.Playable(locked));
  }
}

TEST_F(FrozenControllerTest, FollowsBottlesThatJoinAndLeaveTheBoard) {
  const int locked = board.Add("4").BottleIndex();
  AddFrozen(locked, 1, 2);
  const auto leaving = board.AddCompletable(1);
  Start();
  // An extra flask joins and is completed; a delivered bottle leaves first.
  auto flask = std::make_shared<BottleModel>(10, 4, engine::Vector3{}, 3, std::vector<std::int32_t>{1, 1, 1});
  // Index 10 is clear of the indices 0 to 2 already on the board. The flask holds three layers of
  // colour 1 out of four, so one more layer completes it and takes the lock from 2 to 1.
  board.bottles->AddWithNotification(10, flask);
  auto& source = board.At(leaving.source);
  std::int32_t moved = 0, color = 0;
  ASSERT_TRUE(source.TryMoveColorsTo(*flask, moved, color));
  EXPECT_EQ(frozen->TryGetValue(locked)->AmountToUnlock(), 1);

  // Keeps the bottle alive after it leaves the dictionary, so its event can still be raised.
  auto removed = board.bottles->TryGetValue(leaving.target);
  board.bottles->RemoveWithNotification(leaving.target);
  // Raised by hand because the pair's source was already emptied into the flask. A controller
  // still listening would take the count from 1 to 0.
  removed->OnFullColorCompleted.Raise(*removed);
  EXPECT_EQ(frozen->TryGetValue(locked)->AmountToUnlock(), 1) << "a bottle off the board no longer counts";
}

class PacketControllerTest : public ::testing::Test {
 protected:
  void AddPacket(int index, int amount) { packets->Add(index, std::make_shared<BottlePacketModel>(index, amount)); }
  void Start() {
    controller = std::make_shared<BottlePacketController>(packets, board.bottles, haptics);
    controller->Start();
  }
  // Counts only the MechanicClean type, so haptics of another type would not disturb the totals.
  [[nodiscard]] int Cleans() const {
    int count = 0;
    for (auto type : haptics->triggered) count += type == device::GlimoHapticType::MechanicClean ? 1 : 0;
    return count;
  }

  MechanicBoard board;
  std::shared_ptr<BottlePacketModelDictionary> packets = std::make_shared<BottlePacketModelDictionary>();
  std::shared_ptr<testing::RecordingHaptics> haptics = std::make_shared<testing::RecordingHaptics>();
  std::shared_ptr<BottlePacketController> controller;
};

TEST_F(PacketControllerTest, AnyColourCountsAndEachReleaseGivesOneHaptic) {
  const int two = board.Add("5").BottleIndex();
  const int three = board.Add("6").BottleIndex();
  AddPacket(two, 2);
  AddPacket(three, 3);
  const auto p1 = board.AddCompletable(1);
  const auto p2 = board.AddCompletable(2);
  const auto p3 = board.AddCompletable(3);
  Start();
  struct Step {
    MechanicBoard::Pair pair;
    bool twoOpen;
    bool threeOpen;
    int cleans;
  };
  // The packets start at 2 and 3. After p1 they hold 1 and 2, after p2 the first opens, after p3
  // the second does, and each opening adds one haptic.
  for (const Step step : {Step{p1, false, false, 0}, Step{p2, true, false, 1}, Step{p3, true, true, 2}}) {
    board.Complete(step.pair);
    EXPECT_EQ(board.Playable(two), step.twoOpen);
    EXPECT_EQ(board.Playable(three), step.threeOpen);
    EXPECT_EQ(Cleans(), step.cleans);
  }
  EXPECT_TRUE(packets->Empty());
}

TEST_F(PacketControllerTest, TwoPacketsReleasedByOneCompletionShareOneHaptic) {
  const int a = board.Add("5").BottleIndex();
  const int b = board.Add("6").BottleIndex();
  AddPacket(a, 1);
  AddPacket(b, 1);
  const auto pair = board.AddCompletable(1);
  Start();
  board.Complete(pair);
  EXPECT_TRUE(board.Playable(a));
  EXPECT_TRUE(board.Playable(b));
  // The whole recorded list is compared, which rules out a second MechanicClean and also a haptic
  // of another type.
  EXPECT_EQ(haptics->triggered, (std::vector<device::GlimoHapticType>{device::GlimoHapticType::MechanicClean}));
}

TEST_F(PacketControllerTest, ACompletionWithNoPacketLeftDoesNothing) {
  const int a = board.Add("5").BottleIndex();
  AddPacket(a, 1);
  const auto p1 = board.AddCompletable(1);
  const auto p2 = board.AddCompletable(2);
  Start();
  board.Complete(p1);
  // By now the only packet has been released by p1, so this completion must leave the haptic count
  // at 1.
  board.Complete(p2);
  EXPECT_EQ(Cleans(), 1);
}

TEST_F(PacketControllerTest, OtherTokensStayWhenAPacketOpens) {
  const int a = board.Add("5").BottleIndex();
  AddPacket(a, 1);
  // A foreign token on the pop blocker only. After the release push must be free while pop still
  // holds this token, so the two blockers are checked separately instead of through Playable.
  board.At(a).BlockerForPop().BlockBy("NEED_FILL");
  const auto pair = board.AddCompletable(1);
  Start();
  board.Complete(pair);
  EXPECT_FALSE(board.At(a).BlockerForPush().IsBlocked());
  EXPECT_TRUE(board.At(a).BlockerForPop().Contains("NEED_FILL"));
}

}  // namespace
}  // namespace puzzle
