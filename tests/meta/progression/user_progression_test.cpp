/*
 * Checks how the player's progress moves through three stored counters: finished levels, content
 * levels won and the cursor for replayed levels. The counters live in the inventory, which saves
 * to a file, and UserProgression keeps a copy that it loads in Initialize and updates when the
 * inventory changes. Tests arrange a state by storing counters and opening a new run over the same
 * file. The cursor is one below the level it stands for and moves between 9 and the last content
 * level, so replays start at level 10.
 */
#include "meta/progression/user_progression.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/inventory/inventory_builder.h"
#include "foundation/pools/recording_log.h"
#include "meta/api/user_constants.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"

namespace meta {
namespace {

using Calmorren::Inventory::IInventory;

class UserProgressionTest : public testing::PersistentFolderTest {
 protected:
  UserProgressionTest() { Reopen(); }

  // A new run over the stored inventory file.
  void Reopen() {
    // The old progression lets go of the old inventory before both are replaced. On the first
    // call, from the constructor, there is none yet.
    if (progression) progression->Dispose();
    inventory = Calmorren::Inventory::Builder::Default()
                    .WithStorage(std::make_shared<PersistentDataSourceInventoryStorage>())
                    .Build();
    progression = std::make_shared<UserProgression>(inventory, log);
  }
  // Stored counters, then a run that loads them.
  void Load(int finished, int real, int replay) {
    // Add raises a count instead of setting it, so the numbers hold only over an inventory that
    // starts empty and before Initialize, which would store a cursor of 9 first. Call it once, at
    // the start of a test.
    inventory->Add(UserConstants::LevelProgression, finished);
    inventory->Add(UserConstants::RealLevelProgression, real);
    inventory->Add(UserConstants::ReplayLevelProgression, replay);
    Reopen();
    progression->Initialize();
  }
  // Reads the disk, not the inventory object, so it proves that a value was saved. The parser
  // throws if the file is missing or is not valid JSON.
  [[nodiscard]] nlohmann::json File() const {
    std::ifstream in(root_ / "App" / "Inventory_main_inventory.json");
    return nlohmann::json::parse(in);
  }

  std::shared_ptr<foundation::testing::RecordingLog> log = std::make_shared<foundation::testing::RecordingLog>();
  std::shared_ptr<IInventory> inventory;
  std::shared_ptr<UserProgression> progression;
};

TEST_F(UserProgressionTest, BeforeLoadingItReadsTheDefaultsAndAFreshInstallLoadsZeroZeroNine) {
  EXPECT_EQ(progression->RealLevel(), 0);
  // The default before loading is 10, the loaded minimum 9, so a reader that comes too early sees
  // a different cursor.
  EXPECT_EQ(progression->ReplayLevel(), 10);
  EXPECT_FALSE(progression->IsProgressionLoaded());

  progression->Initialize();
  EXPECT_TRUE(progression->IsProgressionLoaded());
  EXPECT_EQ(progression->FinishedLevels(), 0);
  EXPECT_EQ(progression->RealLevel(), 0);
  EXPECT_EQ(progression->ReplayLevel(), 9);
  EXPECT_EQ(progression->CurrentLevelNumber(), 1);
  // The minimum is written back to the file too, not just held in memory.
  EXPECT_EQ(File()["items"]["ReplayLevelProgression"]["count"], 9);
  EXPECT_EQ(log->infos, std::vector<std::string>{"User progression loaded"});
}

TEST_F(UserProgressionTest, AStoredCursorBelowTheLoopIsRaisedAtLoading) {
  Load(3, 3, 5);
  // The stored 5 lies below the start of the cycle and becomes 9, while the finished count beside
  // it stays as stored.
  EXPECT_EQ(progression->ReplayLevel(), 9);
  EXPECT_EQ(progression->FinishedLevels(), 3);
}

TEST_F(UserProgressionTest, AContentWinAdvancesBothCountersAndRaisesTheEventLast) {
  progression->Initialize();
  int raised = 0;
  // The checks run inside the callback: a listener must find both counters already raised, which
  // would fail if the event came before either update.
  auto subscription = progression->LevelProgressIncreased.Subscribe([&] {
    ++raised;
    EXPECT_EQ(progression->FinishedLevels(), 1);
    EXPECT_EQ(progression->RealLevel(), 1);
  });
  log->infos.clear();
  progression->IncrementLevelProgress(true);
  EXPECT_EQ(raised, 1);
  // A content win leaves the replay cursor alone.
  EXPECT_EQ(progression->ReplayLevel(), 9);
  EXPECT_EQ(progression->CurrentLevelNumber(), 2);
  EXPECT_EQ(log->infos, (std::vector<std::string>{"IncrementLevelProgress RealLevel level: 1",
                                                  "IncrementLevelProgress Current level: 1"}));
}

// One replay win: the number of content levels, and the cursor before and after it.
struct ReplayWinCase {
  const char* name;
  int real;
  int cursorBefore;
  int cursorAfter;
};

class ReplayWinTest : public UserProgressionTest, public ::testing::WithParamInterface<ReplayWinCase> {};

// With 50 content levels the cursor runs from 9 to 49, which stands for levels 10 to 50, and the
// win at 49 takes it back to 9. The finished count rises by one whatever the cursor does, and the
// content count stays put.
TEST_P(ReplayWinTest, MovesTheCursorAroundItsCycle) {
  const ReplayWinCase& c = GetParam();
  Load(100, c.real, c.cursorBefore);
  progression->IncrementLevelProgress(false);
  EXPECT_EQ(progression->ReplayLevel(), c.cursorAfter);
  EXPECT_EQ(progression->FinishedLevels(), 101);
  EXPECT_EQ(progression->RealLevel(), c.real);
  // Entry 0 is the line logged by the loading, as this test does not clear the log.
  EXPECT_EQ(log->infos.at(1), "IncrementLevelProgress ReplayLevel level: " + std::to_string(c.cursorAfter));
}

// With 10 levels the cycle has a single place, so 9 leads to 9. In the last row a cursor of 12,
// past the end of a five level catalogue, is brought back to 9.
INSTANTIATE_TEST_SUITE_P(Cases, ReplayWinTest,
                         ::testing::Values(ReplayWinCase{"FirstStep", 50, 9, 10}, ReplayWinCase{"Middle", 50, 30, 31},
                                           ReplayWinCase{"LastWrapsToNine", 50, 49, 9},
                                           ReplayWinCase{"TenLevelsStaysAtNine", 10, 9, 9},
                                           // Fewer than 10 levels: no cycle, so the cursor never runs away.
                                           ReplayWinCase{"NineLevelsPinned", 9, 9, 9},
                                           ReplayWinCase{"FiveLevelsPinned", 5, 12, 9}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UserProgressionTest, ReplayedLevelsCycleFromTenToTheLastContentLevel) {
  // Twelve content levels give the cursor the places 9, 10 and 11, read below as levels 10, 11 and
  // 12.
  Load(12, 12, 9);
  std::vector<int> replayed;
  for (int i = 0; i < 7; ++i) {
    replayed.push_back(progression->ReplayLevel() + 1);
    progression->IncrementLevelProgress(false);
  }
  EXPECT_EQ(replayed, (std::vector<int>{10, 11, 12, 10, 11, 12, 10}));
  // Twelve finished levels and seven replays make 19, and the current level is the one after.
  EXPECT_EQ(progression->CurrentLevelNumber(), 20);
}

// The level to set and the catalogue's size, then the content count and cursor they should give.
struct PlaceCase {
  int newLevel;
  int total;
  int real;
  int cursor;
};

class SetLevelProgressTest : public UserProgressionTest, public ::testing::WithParamInterface<PlaceCase> {};

// The content count stops at the catalogue's size and the rest goes to the cursor: level 70 of 50
// gives 50, and the 20 beyond it move the cursor from 9 to 29. Unlike a win, this raises no event
// and leaves the finished count at 7.
TEST_P(SetLevelProgressTest, PlacesRealProgressAndTheCursorWithoutTouchingFinishedLevels) {
  const PlaceCase& c = GetParam();
  Load(7, 3, 9);
  int raised = 0;
  auto subscription = progression->LevelProgressIncreased.Subscribe([&] { ++raised; });
  log->infos.clear();
  progression->SetLevelProgress(c.newLevel, c.total);
  EXPECT_EQ(progression->RealLevel(), c.real);
  EXPECT_EQ(progression->ReplayLevel(), c.cursor);
  EXPECT_EQ(progression->FinishedLevels(), 7);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(log->infos, (std::vector<std::string>{"SetLevelProgress real level: " + std::to_string(c.real),
                                                  "SetLevelProgress replay level: " + std::to_string(c.cursor)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SetLevelProgressTest,
                         ::testing::Values(PlaceCase{40, 50, 40, 9}, PlaceCase{70, 50, 50, 29},
                                           PlaceCase{50, 50, 50, 9}, PlaceCase{0, 50, 0, 9},
                                           // A catalogue without a replay cycle keeps the cursor at its start.
                                           PlaceCase{30, 9, 9, 9}, PlaceCase{30, 5, 5, 9}),
                         [](const auto& info) {
                           // Test names must be unique and may not hold punctuation, so the two
                           // numbers are joined by words, as in Won70Of50.
                           return "Won" + std::to_string(info.param.newLevel) + "Of" + std::to_string(info.param.total);
                         });

TEST_F(UserProgressionTest, ChangesMadeThroughTheInventoryAreMirroredUntilDisposed) {
  progression->Initialize();
  int notifications = 0;
  // A second observer of the same counter, to see how often the inventory itself reports a change.
  auto counting = inventory->SubscribeItemObserver(UserConstants::LevelProgression, [&](int, int) { ++notifications; });
  progression->SetFinishedLevels(42);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(progression->CurrentLevelNumber(), 43);
  // A lower value is accepted as well: the setter places the count and does not just raise it.
  progression->SetFinishedLevels(40);
  EXPECT_EQ(progression->FinishedLevels(), 40);
  progression->SetFinishedLevels(40);
  // Setting 40 over 40 changes nothing, so the observer hears of two changes from three calls.
  EXPECT_EQ(notifications, 2);

  // Changed behind the progression's back: its copy has to follow through its own observer.
  inventory->Add(UserConstants::RealLevelProgression, 4);
  EXPECT_EQ(progression->RealLevel(), 4);

  progression->Dispose();
  inventory->Add(UserConstants::RealLevelProgression, 1);
  // The inventory now holds 5, but the disposed progression keeps the last value it heard.
  EXPECT_EQ(progression->RealLevel(), 4);
}

TEST_F(UserProgressionTest, ProgressSurvivesARestart) {
  progression->Initialize();
  progression->IncrementLevelProgress(true);
  progression->IncrementLevelProgress(true);
  // Builds a new inventory as well, so the counts below can only come from the file.
  Reopen();
  progression->Initialize();
  EXPECT_EQ(progression->FinishedLevels(), 2);
  EXPECT_EQ(progression->RealLevel(), 2);
  EXPECT_EQ(progression->ReplayLevel(), 9);
}

// The sign follows the dividend, as with the % operator: -7 by 3 leaves -1 and 7 by -3 leaves 1.
// The last two divisors have fixed answers, because C++ leaves x % 0 undefined, and the lowest int
// % -1 too. Zero gives the dividend back and -1 gives zero.
TEST(ReplayRemainderTest, TruncatesAndHandlesTheFixedDivisors) {
  EXPECT_EQ(ReplayRemainder(61, 41), 20);
  EXPECT_EQ(ReplayRemainder(-7, 3), -1);
  EXPECT_EQ(ReplayRemainder(7, -3), 1);
  EXPECT_EQ(ReplayRemainder(12, 0), 12);
  EXPECT_EQ(ReplayRemainder(12, -1), 0);
}

}  // namespace
}  // namespace meta
