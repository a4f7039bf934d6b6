/*
 * Kills a process while it records ad revenue and checks what it left on disk. A forked child
 * feeds impressions to a tracker that saves to a file, and writes one byte to a pipe for each
 * finished impression and each analytics event. The parent counts those bytes, kills the child,
 * then compares its counts with the record it loads from the same file. The data folder and the
 * event counts last through all kills, so each child goes on from the record left before it.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "ads/ads_fixture.h"
#include "ads/stats/revenue_threshold_tracker.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"

namespace ads {
namespace {

constexpr char kLadderEvent = 'L';
constexpr char kThresholdEvent = 'T';
constexpr char kImpressionDone = 'D';
// The parent divides the stored revenue by this amount to count impressions, so it must equal the
// "0.06" that RecordForever sends.
const RevenueAmount kImpression = RevenueAmount::FromDollars(0.06);

// Writes one byte per threshold event sent.
class PipeAnalytics final : public testing_support::AnalyticsStub {
 public:
  explicit PipeAnalytics(int fd) : fd_(fd) {}
  void SendEvent(Calmorren::Analytics::AnalyticsEvent& event) override {
    Report(fd_, event.Name == "ccrtcumulative" ? kLadderEvent : kThresholdEvent);
  }
  // Writes straight to the descriptor with no buffer, so a byte once written stays readable after
  // SIGKILL. On failure _exit ends the child without running the exit handlers it inherited from
  // the test process.
  static void Report(int fd, char what) {
    if (::write(fd, &what, 1) != 1) ::_exit(3);
  }

 private:
  int fd_;
};

Calmorren::Data::PersistentDataSource<RevenueThresholdData> RecordFile() {
  // With no default value a missing file loads as an empty Result, which the test tells apart from
  // a record of zero revenue.
  return {RevenueThresholdData::kPath, std::nullopt};
}

// Records impressions of 0.06 for ever, reporting each one done.
[[noreturn]] void RecordForever(int report) {
  RevenueThresholdConfig config;
  config.Threshold = RevenueAmount::FromDollars(0.2);
  config.ThresholdSteps = {RevenueAmount::FromDollars(0.1), RevenueAmount::FromDollars(0.2),
                           RevenueAmount::FromDollars(0.5)};
  RevenueThresholdTracker tracker(std::make_shared<Calmorren::Data::InMemoryDataSource<RevenueThresholdConfig>>(config),
                                  std::make_shared<Calmorren::Data::PersistentDataSource<RevenueThresholdData>>(
                                      RevenueThresholdData::kPath, RevenueThresholdData{}));
  PipeAnalytics analytics(report);
  for (;;) {
    auto event = testing::Impression("Ad_Impression_Interstitial", "0.06");
    tracker.ProcessEvent(event, analytics);
    // Sent only after ProcessEvent has returned, so the parent may insist that a counted
    // impression is in the file.
    PipeAnalytics::Report(report, kImpressionDone);
  }
}

// Ladder thresholds 0.1, 0.3, 0.8, 1.3, …: how many `revenue` has reached.
int ThresholdsReached(RevenueAmount revenue) {
  const RevenueAmount steps[] = {RevenueAmount::FromDollars(0.1), RevenueAmount::FromDollars(0.2),
                                 RevenueAmount::FromDollars(0.5)};
  RevenueAmount next;
  for (int count = 0;; ++count) {
    // The last step repeats for ever. For 0.36, `next` runs through 0.1, 0.3 and 0.8, and 0.36 <
    // 0.8 returns 2.
    next += steps[std::min(count, 2)];
    if (revenue < next) return count;
  }
}

// A child records impressions and is killed with SIGKILL at random moments.
// After each kill the record is the one before or after the impression in
// flight, never torn, and every threshold event went out at most once.
TEST(RevenueThresholdCrashTest, AKilledTrackerKeepsAWholeRecordAndSendsNoEventTwice) {
  const engine::testing::ScopedDataFolder folder;
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> waitFor(1, 4);
  std::uniform_int_distribution<int> delayUs(0, 3'000);
  std::int64_t recorded = 0;
  int ladderEvents = 0;
  int thresholdEvents = 0;
  constexpr int kKills = 30;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      RecordForever(pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    std::int64_t done = 0;
    const auto tally = [&](char what) {
      if (what == kImpressionDone) ++done;
      if (what == kLadderEvent) ++ladderEvents;
      if (what == kThresholdEvent) ++thresholdEvents;
    };
    // Wait for progress rather than for time, so a loaded machine cannot
    // starve the child before it is killed.
    for (const int want = waitFor(random); done < want;) {
      char what = 0;
      ASSERT_EQ(::read(pipeEnds[0], &what, 1), 1) << "the child died by itself";
      tally(what);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
    // Bytes sent between the last read and the kill still count. The loop ends at end of file,
    // which needs the parent's own write end closed and the child gone.
    for (char what; ::read(pipeEnds[0], &what, 1) == 1;) tally(what);
    ::close(pipeEnds[0]);

    const auto loaded = RecordFile().Load();
    if (!loaded.Result) {
      ASSERT_EQ(recorded + done, 0) << "after kill " << kill << ": no file once a save returned";
      continue;
    }
    ASSERT_FALSE(loaded.IsError()) << "after kill " << kill << ": a torn record";
    const RevenueThresholdData& data = *loaded.Result;
    ASSERT_EQ(data.CumulativeRevenue.Units() % kImpression.Units(), 0) << "after kill " << kill;
    const std::int64_t inRecord = data.CumulativeRevenue.Units() / kImpression.Units();
    // With 10 recorded before and 3 reported now, the file must hold 13, or 14 if the kill came
    // after the save but before the report.
    ASSERT_GE(inRecord, recorded + done) << "after kill " << kill << ": a reported impression was lost";
    ASSERT_LE(inRecord, recorded + done + 1) << "after kill " << kill;
    recorded = inRecord;
    ASSERT_EQ(data.ReachedThresholdsCount, ThresholdsReached(data.CumulativeRevenue)) << "after kill " << kill;
    // A kill between saving and sending may lose an event, at most one per kill. The reverse order
    // would let the next child send the step again and break this bound.
    ASSERT_LE(ladderEvents, data.ReachedThresholdsCount) << "after kill " << kill << ": a step was sent twice";
    ASSERT_GE(ladderEvents, data.ReachedThresholdsCount - (kill + 1)) << "more than one event lost per kill";
    ASSERT_LE(thresholdEvents, 1) << "after kill " << kill;
    // Three impressions make 0.18, so the flag must first appear with the fourth, at 0.24.
    ASSERT_EQ(data.IsEventLogged, data.CumulativeRevenue >= RevenueAmount::FromDollars(0.2));
  }
  EXPECT_GT(recorded, 2 * kKills) << "the children recorded too little to test anything";
  EXPECT_GT(ladderEvents, 0);
}

}  // namespace
}  // namespace ads
