/*
 * Tests the persistent per-name event counts and the extra milestone events they trigger, both
 * through a whole hub and on EventCounter alone. The hub cases send events, then compare the
 * sink's visits and the bytes of the counts file; StartHub builds a new hub over the same file to
 * imitate a restart. The other cases damage, restore or reopen the file directly. In the file come
 * two leading bytes, the second telling whether new names are counted, an int32 number of names,
 * the length-prefixed names, and then their int32 counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "analytics/analytics_builder.h"
#include "analytics/event_counter.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/recording_plugins.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"

namespace Calmorren::Analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeAnalyticsProxy;
using testing::RecordingSink;
using testing::Visits;

// Takes ints so that values such as 0xFF can be listed without a narrowing error; each becomes one
// byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

class EventCounterTest : public ::testing::Test {
 protected:
  // A fresh hub over the counts file, as after a restart.
  std::shared_ptr<IAnalytics> StartHub() {
    // The sink is new for each hub but reports into the same `visits_`, which is cleared after
    // Init so that a test sees only its own events.
    sink_ = std::make_shared<RecordingSink<1>>(visits_, "sink");
    auto hub = AnalyticsBuilder(proxy_).WithGlobalSinks({sink_}).Build();
    hub->Init();
    visits_.clear();
    return hub;
  }
  [[nodiscard]] std::string FileBytes() const { return engine::ReadWholeFile(EventCounter::FilePath()); }

  // Declared first, so it is destroyed last, after the hub's sink and proxy.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  std::shared_ptr<FakeAnalyticsProxy> proxy_ = std::make_shared<FakeAnalyticsProxy>();
  Visits visits_;
  std::shared_ptr<RecordingSink<1>> sink_;
};

TEST_F(EventCounterTest, TwentyFiveGameEndsOnAFreshInstall) {
  auto hub = StartHub();
  for (int i = 0; i < 25; ++i) hub->SendGlimoGameGameEndEvent("win", "goal", 1.0f, 3, std::nullopt, std::nullopt);

  // One name of eight letters, then its count, 25, as a little-endian int32.
  EXPECT_EQ(FileBytes(), Bytes({1, 1, 1, 0, 0, 0, 8}) + "Game_End" + Bytes({25, 0, 0, 0}));
  std::vector<std::string> expected;
  for (int i = 1; i <= 25; ++i) {
    expected.push_back("sink:Game_End");
    // Milestones fall on 1 to 20 and on 25, so 25 events produce 25 + 21 = 46 visits, each
    // milestone right after its own event.
    if (i <= 20 || i == 25) expected.push_back("sink:Game_End_" + std::to_string(i));
  }
  EXPECT_THAT(visits_, ElementsAreArray(expected));

  hub = StartHub();
  // A different sender with the same event name continues the stored count, 25 to 26. As 26 is no
  // milestone, only the event itself arrives.
  hub->SendGameEndEvent("win", "goal", 1.0f, 3, 0, "t", 1, 0.5f, 0.5f);
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("Game_End"), 26);
  EXPECT_THAT(visits_, ElementsAre("sink:Game_End"));
}

TEST_F(EventCounterTest, AFileWithCountingOffCountsOnlyNamesSetFromOutside) {
  // The second byte is 0, so names not yet in the file are not counted.
  engine::WriteFileAtomically(EventCounter::FilePath(), Bytes({1, 0, 0, 0, 0, 0}));
  auto hub = StartHub();
  hub->SendGlimoGameGameEndEvent("win", "goal", 1.0f, 3, std::nullopt, std::nullopt);
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("Game_End"), std::nullopt);

  // Setting a count puts the name in the file, and from then on it is counted: 9 becomes 10, a
  // milestone whose event name has no underscore. The file's second byte stays 0.
  hub->EventCounter().SetEventCount("Ad_Impression", 9);
  hub->SendAdImpression();
  EXPECT_THAT(visits_, ElementsAre("sink:Game_End", "sink:Ad_Impression10"));
  EXPECT_EQ(FileBytes(), Bytes({1, 0, 1, 0, 0, 0, 13}) + "Ad_Impression" + Bytes({10, 0, 0, 0}));
}

TEST_F(EventCounterTest, TheFirstRunAfterAnUpdateCreatesAFileThatCountsNoNewNames) {
  proxy_->updatingUser = true;
  auto hub = StartHub();
  hub->SendGlimoGameAppStartEvent();
  EXPECT_EQ(FileBytes(), Bytes({1, 0, 0, 0, 0, 0}));
  // The choice made when the file was created holds: the proxy no longer reports an update, but
  // the stored 0 still keeps App_Start uncounted.
  proxy_->updatingUser = false;
  hub = StartHub();
  hub->SendGlimoGameAppStartEvent();
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("App_Start"), std::nullopt);
}

TEST_F(EventCounterTest, RemoteMilestonesReplaceTheBuiltInListsByName) {
  // Set before the hub is started. Over three rounds Game_End fires its milestone only in the
  // third and App_Start only in the second, while the empty list leaves Level_Progression with
  // none.
  proxy_->config.AnalyticsMilestones = std::map<std::string, std::vector<std::int32_t>>{
      {"Game_End", {3}}, {"Level_Progression", {}}, {"App_Start", {2}}};
  auto hub = StartHub();
  for (int i = 0; i < 3; ++i) {
    hub->SendGlimoGameGameEndEvent("win", "goal", 1.0f, 3, std::nullopt, std::nullopt);
    hub->SendGlimoGameLevelProgressionEvent("win", 1.0f, 3);
    hub->SendGlimoGameAppStartEvent();
  }
  EXPECT_THAT(visits_, ElementsAre("sink:Game_End", "sink:Level_Progression", "sink:App_Start", "sink:Game_End",
                                   "sink:Level_Progression", "sink:App_Start", "sink:App_Start_2", "sink:Game_End",
                                   "sink:Game_End_3", "sink:Level_Progression", "sink:App_Start"));
}

// Damaged files: nothing is counted and the file is never written over.
TEST_F(EventCounterTest, AnUnreadableFileIsLeftAloneForTheRun) {
  const std::vector<std::string> damaged{
      Bytes({1, 1, 0}),                                            // cut in its header
      Bytes({1, 1, 2, 0, 0, 0, 3}) + "abc" + Bytes({1, 0, 0, 0}),  // two names announced, one there
      Bytes({1, 1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),     // a name longer than the file
      Bytes({1, 1, 1, 0, 0, 0, 1}) + "a" + Bytes({1, 0, 0}),       // count cut off
      Bytes({1, 1, 0xFF, 0xFF, 0xFF, 0x7F}),                       // absurd name count
  };
  for (const std::string& bytes : damaged) {
    engine::WriteFileAtomically(EventCounter::FilePath(), bytes);
    // Neither an increment nor an explicit set may reach the file after a failed load, as a save
    // would destroy counts that might still be recovered.
    EventCounter counter(EventCounter::FilePath(), true);
    counter.IncrementCount("Game_End");
    counter.SetEventCount("Ad_Impression", 4);
    EXPECT_EQ(counter.loadState(), EventCounter::LoadState::FailedToLoad);
    EXPECT_EQ(counter.TryGetEventCount("Game_End"), std::nullopt);
    EXPECT_EQ(FileBytes(), bytes);
  }
}

TEST_F(EventCounterTest, ADamagedFileIsRestoredFromThePreviousGeneration) {
  {
    EventCounter counter(EventCounter::FilePath(), true);
    // Two saves are needed: adding B leaves the file that held only A as the previous generation.
    counter.SetEventCount("A", 7);
    counter.IncrementCount("B");
  }
  // Announces two names but ends after the first, so loading fails and falls back to that earlier
  // file. This is why A returns as 7 and B is gone.
  const std::string damaged = Bytes({1, 1, 2, 0, 0, 0, 1}) + "A";
  engine::WriteFileAtomically(EventCounter::FilePath(), damaged);
  EventCounter restored(EventCounter::FilePath(), true);
  EXPECT_EQ(restored.TryGetEventCount("A"), 7);
  EXPECT_EQ(restored.TryGetEventCount("B"), std::nullopt);
  EXPECT_EQ(restored.loadState(), EventCounter::LoadState::Loaded);
  EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
  restored.IncrementCount("A");
  // A new counter reads 8 without further help, so the restored counts were written back to the
  // main file.
  EXPECT_EQ(EventCounter(EventCounter::FilePath(), true).TryGetEventCount("A"), 8);

  // Must remove the previous generation too; otherwise the next counter would bring A back from
  // it.
  EventCounter::DeleteFile();
  EXPECT_EQ(EventCounter(EventCounter::FilePath(), true).TryGetEventCount("A"), std::nullopt);
}

TEST_F(EventCounterTest, CountsSurviveAnotherCounterOverTheSameFile) {
  {
    EventCounter counter(EventCounter::FilePath(), true);
    EXPECT_EQ(counter.TryGetEventCount("A"), std::nullopt);
    // Asking for a count is enough to have the file created, with counting on and no names.
    EXPECT_EQ(FileBytes(), Bytes({1, 1, 0, 0, 0, 0}));
    counter.SetEventCount("A", 7);
    counter.IncrementCount("B");
    counter.IncrementCount("A");
  }
  // Passes false, yet enabled() is true below: the flag stored in an existing file wins over the
  // constructor's argument.
  EventCounter reopened(EventCounter::FilePath(), false);
  EXPECT_EQ(reopened.TryGetEventCount("A"), 8);
  EXPECT_EQ(reopened.TryGetEventCount("B"), 1);
  EXPECT_TRUE(reopened.enabled());
  EventCounter::DeleteFile();
  EXPECT_FALSE(std::filesystem::exists(EventCounter::FilePath()));
}

// With the game's background writer, whole-file saves leave the main thread;
// a count changed before its file reached the disk must not be written in
// place into the file being replaced, nor lost.
TEST_F(EventCounterTest, CountsKeptThroughTheBackgroundWriter) {
  {
    // Locals are destroyed in reverse order, so the counter goes first, then the saver, and the
    // writer they depend on last.
    engine::BackgroundFileWriter writer;
    const engine::ScopedFileSaver saving(writer);
    EventCounter counter(EventCounter::FilePath(), true);
    counter.SetEventCount("A", 3);
    counter.IncrementCount("A");
    counter.IncrementCount("B");
    // The changes are spread around EndFrame and Flush so that they meet the file in different
    // states. A goes 3, 4, 5 and B goes 1, 2, whichever way each was saved.
    writer.EndFrame();
    counter.IncrementCount("A");
    writer.Flush();
    counter.IncrementCount("B");
    EventCounter sameRun(EventCounter::FilePath(), true);
    EXPECT_EQ(sameRun.TryGetEventCount("A"), 5);
    EXPECT_EQ(sameRun.TryGetEventCount("B"), 2);
  }
  EventCounter reopened(EventCounter::FilePath(), true);
  EXPECT_EQ(reopened.TryGetEventCount("A"), 5);
  EXPECT_EQ(reopened.TryGetEventCount("B"), 2);
  // Both names come first, then both counts in the same order.
  EXPECT_EQ(FileBytes(), Bytes({1, 1, 2, 0, 0, 0, 1}) + "A" + Bytes({1}) + "B" + Bytes({5, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(EventCounterTest, ACountAtItsLargestValueStaysThere) {
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  {
    EventCounter counter(EventCounter::FilePath(), true);
    counter.SetEventCount("Game_End", kLargest);
    // Adding one would overflow a signed int32, so the count stays at 2,147,483,647, and it must
    // also reload as that value.
    counter.IncrementCount("Game_End");
    EXPECT_EQ(counter.TryGetEventCount("Game_End"), kLargest);
  }
  EXPECT_EQ(EventCounter(EventCounter::FilePath(), true).TryGetEventCount("Game_End"), kLargest);
}

}  // namespace
}  // namespace Calmorren::Analytics
