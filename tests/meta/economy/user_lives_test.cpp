/*
 * Runs the real lives service and its restorer on a clock the tests move by hand. A second `Run`
 * stands for the next launch: stored lives, locked lives and the start of the restore period carry
 * over, and the time between is credited at start-up. `Advance` only moves the clock; a `Tick`, a
 * regained focus or a new start makes the restorer act on it. Many tests also compare the
 * analytics lines, which give the change and then the lives held before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "meta/economy/lives_fixture.h"

namespace meta {
namespace {

using testing::LivesTest;

TEST_F(LivesTest, FreshInstallHoldsFiveLivesAndTheRestorerStaysIdle) {
  int changed = 0;
  Run();
  auto subscription = session->restorer->LivesRestoreRemainingTimeChanged.Subscribe([&] { ++changed; });
  EXPECT_EQ(session->lives->CurrentLives(), 5);
  EXPECT_EQ(session->inventory->GetItemCount(UserConstants::Lives::PlayerLivesInitialisationApplied), 1);
  // The start-up's abandoned-level report is sent even with nothing locked.
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"lives IntroScreen 0 5 "});
  // Almost three periods pass, yet a full stock gains nothing and the restorer raises no event.
  Advance(5000);
  Tick();
  EXPECT_EQ(session->lives->CurrentLives(), 5);
  EXPECT_EQ(changed, 0);
}

struct AwayCase {
  const char* name;
  int lives;
  double awaySeconds;
  int livesAfter;
  std::vector<std::string> reports;  // after the start-up's own report
  // The sentinel makes the test expect the full time away as the age, since a start left alone is
  // exactly that old.
  double startAgeAfter;              // seconds; < 0: the start was not moved
};

class LivesAwayTest : public LivesTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(LivesAwayTest, CatchUpCreditsTheTimeAway) {
  const AwayCase& c = GetParam();
  Run();
  SetAvailable(c.lives);  // the decrease starts a period now
  Advance(c.awaySeconds);
  // Drops what the first launch and the setup reported, leaving only the lines of the second
  // start.
  analytics->calls.clear();
  Run();
  EXPECT_EQ(session->lives->CurrentLives(), c.livesAfter);
  std::vector<std::string> expected = c.reports;
  // The start-up report follows the catch-up, so it already carries the credited lives.
  expected.push_back("lives IntroScreen 0 " + std::to_string(c.livesAfter) + " ");
  EXPECT_EQ(analytics->calls, expected);
  EXPECT_NEAR(StartAgeSeconds(), c.startAgeAfter < 0 ? c.awaySeconds : c.startAgeAfter, 1e-3);
}

// With 1800 seconds a life, 4000 seconds give two lives and leave 400 as the age of the new
// period. Ten hours would give twenty, but from 3 lives only two fit below five, and the start
// then stays where it was. A clock set back by a day gives a negative time away and no lives.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivesAwayTest,
    ::testing::Values(AwayCase{"TwoPeriodsCarryTheRest", 2, 4000, 4, {"lives Unknown 2 2 free"}, 400},
                      AwayCase{"TenHoursCapAtFive", 3, 36000, 5, {"lives Unknown 2 3 free"}, -1},
                      AwayCase{"LessThanAPeriodGivesNothing", 2, 1000, 2, {}, -1},
                      AwayCase{"DateMovedBackGivesNothing", 2, -86400, 2, {}, -1},
                      AwayCase{"WeekForwardStopsAtTheCap", 0, 7 * 86400, 5, {"lives Unknown 5 0 free"}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Two whole periods take 3600 of the 4000 seconds; the remaining 400 count toward the next life,
// so 1800 - 400 = 1400 are left.
TEST_F(LivesTest, TwoPeriodsAwayLeaveFourteenHundredSecondsToTheNextLife) {
  Run();
  SetAvailable(2);
  Advance(4000);
  Run();
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1400);
  EXPECT_TRUE(session->restorer->IsRestoreTimerRunning());
}

TEST_F(LivesTest, ALifeComesOnTheTickAfterTheLastFractionOfASecond) {
  Run();
  SetAvailable(3);
  int changed = 0;
  auto subscription = session->restorer->LivesRestoreRemainingTimeChanged.Subscribe([&] { ++changed; });
  // The 0.4 seconds still missing are cut to 0 whole seconds, and the next tick grants the life on
  // that reading; a full 1800 then shows again.
  Advance(1799.6);
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 0);
  Tick();
  EXPECT_EQ(session->lives->CurrentLives(), 4);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(analytics->calls.back(), "lives Unknown 1 3 free");
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1800);
}

TEST_F(LivesTest, LosingStartsAPeriodOnlyWhenNoneRuns) {
  Run();
  session->lives->LockLife();
  int decreased = 0;
  auto subscription = session->lives->LivesAmountDecreased.Subscribe([&] { ++decreased; });
  session->lives->RemoveLockedLives();
  EXPECT_EQ(decreased, 1);
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1800);
  // The second loss comes 600 seconds into the running period. It must not restart it, so 1200
  // seconds are left instead of 1800.
  Advance(600);
  session->lives->LockLife();
  session->lives->RemoveLockedLives();
  EXPECT_EQ(session->lives->CurrentLives(), 3);
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1200);
}

TEST_F(LivesTest, FocusGainedRunsTheCatchUp) {
  Run();
  SetAvailable(1);
  Advance(3600);
  // Losing focus credits nothing; regaining it gives 3600 / 1800 = 2 lives without a tick.
  session->events->focus.Raise(false);
  EXPECT_EQ(session->lives->CurrentLives(), 1);
  session->events->focus.Raise(true);
  EXPECT_EQ(session->lives->CurrentLives(), 3);
}

// The lock is stored, so the next start finds it, takes the life and reports -1 from 5. That loss
// also begins a restore period.
TEST_F(LivesTest, AKilledLevelConsumesItsLockedLifeAtTheNextStart) {
  Run();
  session->lives->LockLife();
  EXPECT_EQ(session->lives->LockedLives(), 1);
  analytics->calls.clear();
  Run();
  EXPECT_EQ(session->lives->CurrentLives(), 4);
  EXPECT_EQ(session->lives->LockedLives(), 0);
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"lives IntroScreen -1 5 "});
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1800);
}

TEST_F(LivesTest, StartUpWaitsForTheConfigurationAtMostThreeSeconds) {
  // The configuration is left pending here, so only the wait running out can start things: nothing
  // is sent after two seconds, and after four the report is there.
  Open();
  loop.StepFrames(2, 1.0);
  EXPECT_TRUE(analytics->calls.empty());
  loop.StepFrames(2, 1.0);
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"lives IntroScreen 0 5 "});
}

TEST_F(LivesTest, ADamagedRestoreStartIsResetWithOneLogLine) {
  Run();
  SetAvailable(2);
  session->prefs->SetString(UserConstants::Lives::PlayerLiveRestoreStartingTime, "garbage",
                            foundation::PlayerPrefsDiskSavingMode::Immediate);
  log_.Clear();
  // Merely reading the time repairs the stored start by setting it to now. The new start must be
  // saved too: if the text stayed unreadable, the tick 1800 seconds later would reset it again and
  // give no life.
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1800);
  EXPECT_EQ(log_.Count(engine::LogType::Warning), 1u);
  Advance(1800);
  Tick();
  EXPECT_EQ(session->lives->CurrentLives(), 3);
}

struct DisposeCase {
  const char* name;
  bool started;  // the configuration came before the restorer was disposed
  bool focus;    // woken by focus regained, else by a second elapsed
};

class DisposedRestorerTest : public LivesTest, public ::testing::WithParamInterface<DisposeCase> {};

// Disposal has to stop both the restorer's reactions and a start that is still pending. In the
// cases not yet started, the configuration arrives after `Dispose`, and five seconds of frames
// outlast the start-up wait. Four periods then pass, enough to fill the stock from 2, but neither
// a tick nor regained focus may credit, report or raise anything.
TEST_P(DisposedRestorerTest, RestoresNothingMore) {
  const DisposeCase& c = GetParam();
  Run();
  SetAvailable(2);
  Open();
  if (c.started) session->remoteConfig->applied.TrySetResult();
  int changed = 0;
  auto subscription = session->restorer->LivesRestoreRemainingTimeChanged.Subscribe([&] { ++changed; });
  session->restorer->Dispose();
  analytics->calls.clear();
  session->remoteConfig->applied.TrySetResult();
  loop.StepFrames(5, 1.0);
  Advance(4 * 1800);
  if (c.focus)
    session->events->focus.Raise(true);
  else
    Tick();
  EXPECT_EQ(session->lives->CurrentLives(), 2);
  EXPECT_TRUE(analytics->calls.empty());
  EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisposedRestorerTest,
                         ::testing::Values(DisposeCase{"TickAfterStart", true, false},
                                           DisposeCase{"FocusAfterStart", true, true},
                                           DisposeCase{"TickBeforeStart", false, false},
                                           DisposeCase{"FocusBeforeStart", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr int kMost = std::numeric_limits<int>::max();

struct AddCase {
  const char* name;
  int available;
  int maxLives;
  int amount;
  int after;
};

class AddLivesTest : public LivesTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddLivesTest, CapsAtTheLargerOfFiveAndTheMaximum) {
  const AddCase& c = GetParam();
  // Saved before `Run`, so the services start with this maximum.
  SetConfig(c.maxLives, 1800);
  Run();
  SetAvailable(c.available);
  int changed = 0;
  auto subscription = session->lives->LivesAmountChanged.Subscribe([&] { ++changed; });
  session->lives->AddLives(c.amount);
  EXPECT_EQ(session->lives->CurrentLives(), c.after);
  // The event comes once even when the count stays the same, as at the ceiling, where 5 plus 1 is
  // still 5.
  EXPECT_EQ(changed, 1);
}

// The result is the smaller of available plus amount and the larger of five and the maximum: 4 + 3
// = 7 fits under eight, while 1 + 9 under a maximum of two stops at five. The huge bundles go past
// the int range when added to 4, so the sum must not wrap to a negative count.
INSTANTIATE_TEST_SUITE_P(Cases, AddLivesTest,
                         ::testing::Values(AddCase{"MaxFive", 4, 5, 3, 5}, AddCase{"MaxEight", 4, 8, 3, 7},
                                           AddCase{"SmallMaxStillFive", 1, 2, 9, 5},
                                           AddCase{"AtTheCeiling", 5, 5, 1, 5},
                                           AddCase{"HugeBundleUnderAHugeMaximum", 4, kMost, kMost, kMost},
                                           AddCase{"HugeBundleUnderFive", 4, 5, kMost, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start is stored as a decimal tick count. The largest one lies more seconds ahead than an int
// can hold, so the reading stops at the largest int; the timer still counts as running, and a tick
// gives no life.
TEST_F(LivesTest, AFarFutureRestoreStartLeavesTheMostSecondsAnIntHolds) {
  Run();
  SetAvailable(2);
  session->prefs->SetString(UserConstants::Lives::PlayerLiveRestoreStartingTime,
                            std::to_string(Calmorren::DateTime::kMaxTicks),
                            foundation::PlayerPrefsDiskSavingMode::Immediate);
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), kMost);
  EXPECT_TRUE(session->restorer->IsRestoreTimerRunning());
  Tick();
  EXPECT_EQ(session->lives->CurrentLives(), 2);
}

// An active infinite period blocks the lock, a second lock adds nothing to the first, and
// unlocking gives the life back unspent. With no lives available, locking must not push the count
// below zero.
TEST_F(LivesTest, LockingFollowsInfiniteLivesAndTheAvailableCount) {
  Run();
  infinite->remaining = 30;
  session->lives->LockLife();
  EXPECT_EQ(session->lives->LockedLives(), 0);
  infinite->remaining = 0;
  session->lives->LockLife();
  session->lives->LockLife();
  EXPECT_EQ(session->lives->LockedLives(), 1);
  session->lives->UnlockLives();
  EXPECT_EQ(session->lives->LockedLives(), 0);
  EXPECT_EQ(session->lives->CurrentLives(), 5);
  SetAvailable(0);
  session->lives->LockLife();
  EXPECT_EQ(session->lives->CurrentLives(), 0);
}

TEST_F(LivesTest, RebootLeavesTheWallClockPeriodAlone) {
  // Lives run on the UTC clock only; a reboot changes nothing for them.
  Run();
  // Going from five to four starts the period; 900 of its 1800 seconds are gone at the second
  // start.
  SetAvailable(4);
  Advance(900);
  Run();
  EXPECT_EQ(session->lives->CurrentLives(), 4);
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 900);
}

TEST(UserLivesRestorerTest, SuspendedLivesTable) {
  struct Row {
    int lives, regen;
    double seconds;
    int expected;
  };
  // The result is whole periods elapsed, limited to the room below five: 4000 / 1800 gives 2, and
  // 36000 / 1800 gives 20 but only 2 fit above three lives. A zero period yields 0 instead of
  // dividing by it, and a negative time yields 0 as well.
  for (const Row& row : {Row{2, 1800, 4000, 2}, Row{3, 1800, 36000, 2}, Row{0, 1800, 1799, 0}, Row{4, 0, 100, 0},
                         Row{2, 1800, -5000, 0}, Row{5, 60, 600, 0}}) {
    const auto elapsed = std::chrono::duration_cast<Calmorren::TimeSpan>(std::chrono::duration<double>(row.seconds));
    EXPECT_EQ(UserLivesRestorer::CalculateAppSuspendedLives(row.lives, row.regen, elapsed), row.expected)
        << row.lives << " " << row.regen << " " << row.seconds;
  }
}

}  // namespace
}  // namespace meta
