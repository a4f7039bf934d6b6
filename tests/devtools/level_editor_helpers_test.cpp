/*
 * Checks helpers that notice changed values by polling, and a store that hands a value over once.
 * A tracker gets a starting value, a getter and a callback, and notices nothing until it is
 * checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/level_editor_features.h"
#include "devtools/pending_data_service.h"
#include "devtools/value_change_tracker.h"

namespace Game::Editor::Levels {
namespace {

TEST(ValueChangeTracker, ReportsEachChangeOnceAndCallsBackOnlyThen) {
  int value = 1, changes = 0;
  // The starting value equals the current one, so the first check finds no change. After the
  // second, 2 is the value to compare with, and the third is quiet again.
  ValueChangeTracker<int> tracker(
      1, [&] { return value; }, [&] { ++changes; });
  EXPECT_FALSE(tracker.Check());
  value = 2;
  EXPECT_TRUE(tracker.Check());
  EXPECT_FALSE(tracker.Check());
  EXPECT_EQ(changes, 1);
}

TEST(ValueChangeTrackerScope, DisposeRemovesOnlyItsOwnTrackers) {
  ValueChangeTrackerService service;
  std::string text = "a";
  int direct = 0, scoped = 0, other = 0;
  const auto kept = service.Register<std::string>(
      "a", [&] { return text; }, [&] { ++direct; });
  ValueChangeTrackerScope first(service);
  ValueChangeTrackerScope second(service);
  first.Track<std::string>(
      "a", [&] { return text; }, [&] { ++scoped; });
  second.Track<std::string>(
      "a", [&] { return text; }, [&] { ++other; });
  first.Dispose();
  // Three trackers watch the same text. Disposing of the first scope leaves the directly
  // registered one and that of the second scope.
  EXPECT_EQ(service.Count(), 2u);
  text = "b";
  service.AllCheck();
  EXPECT_EQ(direct, 1);
  EXPECT_EQ(scoped, 0);
  EXPECT_EQ(other, 1);
}

// Empty types that serve only as group keys for the store.
struct Colours {};
struct Sizes {};

TEST(PendingDataService, ASecondPushReplacesAndASecondPopFindsNothing) {
  PendingDataService service;
  const int holder = 0;
  service.Push<Colours>(&holder, "top", 1);
  service.Push<Colours>(&holder, "top", 2);
  int value = -1;
  EXPECT_TRUE((service.TryPop<Colours>(&holder, "top", value)));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE((service.TryPop<Colours>(&holder, "top", value)));
  // A failed pop resets the output to 0 and does not leave the earlier 2 in it.
  EXPECT_EQ(value, 0);
}

TEST(PendingDataService, GroupsAndHoldersKeepTheirOwnValues) {
  PendingDataService service;
  // Both hold 0, so only their addresses can tell the holders apart.
  const int first = 0, second = 0;
  service.Push<Colours>(&first, "top", 1);
  service.Push<Sizes>(&first, "top", 2);
  service.Push<Colours>(&second, "top", 3);
  int value = 0;
  EXPECT_TRUE((service.TryPop<Sizes>(&first, "top", value)));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE((service.TryPop<Colours>(&second, "top", value)));
  EXPECT_EQ(value, 3);
  EXPECT_TRUE((service.TryPop<Colours>(&first, "top", value)));
  EXPECT_EQ(value, 1);
}

TEST(PendingDataService, PoppingAsAnotherTypeFailsAndTheValueIsGone) {
  PendingDataService service;
  const int holder = 0;
  service.Push<Colours>(&holder, "top", 1);
  std::string text;
  EXPECT_THROW((service.TryPop<Colours>(&holder, "top", text)), std::bad_any_cast);
  int value = 0;
  // The failed cast has already used up the value, so asking again with the right type finds
  // nothing.
  EXPECT_FALSE((service.TryPop<Colours>(&holder, "top", value)));
}

}  // namespace
}  // namespace Game::Editor::Levels
