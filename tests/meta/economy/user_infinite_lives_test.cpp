/*
 * Drives the infinite-lives service with two clocks the tests control: `now`, the wall clock, and
 * `boot`, a second counter that a reboot restarts. Each `Start` builds a new service on the same
 * inventory and preferences, so a period begun by one service has to be picked up by the next. The
 * clock cases move the two clocks apart between starts and check which of them the remaining time
 * follows. The other tests cover the countdown, the onboarding period, the effect on locking lives
 * and the date text format.
 */
#include "meta/economy/user_infinite_lives_service.h"

#include <gtest/gtest.h>

#include "meta/economy/invariant_date_text.h"
#include "meta/economy/lives_fixture.h"

namespace meta {
namespace {

// Keeps error messages only; they are copied into strings because a view need not outlive the
// call.
class RecordingLog final : public foundation::ILog {
 public:
  void Info(std::string_view) override {}
  void Warn(std::string_view) override {}
  void Error(std::string_view message) override { errors.emplace_back(message); }
  std::vector<std::string> errors;
};

class InfiniteLivesTest : public testing::LivesTest {
 protected:
  // One start of the infinite-lives service; the previous one is dropped.
  void Start() {
    service.reset();
    // A fresh log for each start, so the errors a test sees belong to the latest service alone.
    log = std::make_shared<RecordingLog>();
    // The session is made once; later starts reuse its inventory and preferences, which is how a
    // period outlives its service.
    if (!session) Run();
    service =
        std::make_shared<UserInfiniteLivesService>([this] { return boot; }, session->inventory, config,
                                                   [this] { return now; }, log, session->remoteConfig, session->prefs);
    service->Initialize();
  }
  // Runs the countdown until it stops, counting its events.
  int CountDown() {
    int events = 0;
    auto subscription = service->InfiniteLivesRemainingTimeChanged.Subscribe([&] { ++events; });
    // The bound ends the loop when a period never stops; both clocks move one second per frame, so
    // they agree throughout.
    while (service->InfiniteLivesActive() && events < 100'000) {
      Advance(1);
      ++boot;
      loop.StepFrame(1.0);
    }
    return events;
  }

  std::int32_t boot = 5000;
  std::shared_ptr<RecordingLog> log;
  std::shared_ptr<UserInfiniteLivesService> service;
};

struct ClockCase {
  const char* name;
  double wallSeconds;  // wall clock moved by, between start and restart
  int bootSeconds;     // boot clock moved by; a reboot restarts it near 0
  bool reboot;
  int remaining;
  bool cheater;
};

class InfiniteLivesClockTest : public InfiniteLivesTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(InfiniteLivesClockTest, ChoosesTheTrustedClock) {
  const ClockCase& c = GetParam();
  Start();
  service->DebugForceInfiniteLivesStartTime(3600);
  Advance(c.wallSeconds);
  // A reboot sets the counter outright, to a value below the 5000 it began at; otherwise the time
  // away is added.
  boot = c.reboot ? c.bootSeconds : boot + c.bootSeconds;
  Start();
  EXPECT_EQ(service->InfiniteLivesRemainingTime(), c.remaining);
  EXPECT_EQ(service->InfiniteLivesActive(), c.remaining > 0);
  EXPECT_EQ(!log->errors.empty(), c.cheater);
  if (c.cheater) EXPECT_EQ(log->errors.front().rfind("Probably cheater detected! ", 0), 0u);
}

// Remaining is 3600 minus the elapsed time of the clock that counts. With the date a day ahead and
// boot 600 on, 3600 - 600 = 3000 and an error is logged. After a reboot the counter can't be
// compared, so the wall clock decides: 3600 - 87000 is negative and the period is over, without an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfiniteLivesClockTest,
    ::testing::Values(ClockCase{"UntouchedClocks", 600, 600, false, 3000, false},
                      ClockCase{"DateForwardADayTrustsTheBootClock", 600 + 86400, 600, false, 3000, true},
                      ClockCase{"DateForwardAfterARebootEnds", 600 + 86400, 300, true, 3600 - 87000, false},
                      ClockCase{"DateBackADayTrustsTheBootClock", 600 - 86400, 600, false, 3000, true},
                      ClockCase{"WeekForwardTrustsTheBootClock", 600 + 7 * 86400, 600, false, 3000, true},
                      ClockCase{"RebootWithUntouchedDate", 600, 20, true, 3000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InfiniteLivesTest, NoPeriodEverStartedIsNoCheater) {
  Start();
  EXPECT_FALSE(service->InfiniteLivesActive());
  EXPECT_LE(service->InfiniteLivesRemainingTime(), 0);
  EXPECT_TRUE(log->errors.empty());
}

TEST_F(InfiniteLivesTest, ForcedPeriodCountsDownToZero) {
  Start();
  service->DebugForceInfiniteLivesStartTime(120);
  EXPECT_TRUE(service->InfiniteLivesActive());
  int last = -1;
  auto subscription =
      service->InfiniteLivesRemainingTimeChanged.Subscribe([&] { last = service->InfiniteLivesRemainingTime(); });
  // One event per second, the one that reaches zero included; the handler already reads the new
  // value, hence `last` ends at 0.
  EXPECT_EQ(CountDown(), 120);
  EXPECT_EQ(last, 0);
  EXPECT_FALSE(service->InfiniteLivesActive());
}

TEST_F(InfiniteLivesTest, ASecondOnboardingPeriodUsesItsOwnValues) {
  app::LivesConfig value;
  value.onboardingInfiniteLivesDuration = 600;
  value.regenerationTime = 1800;
  (void)config->Save(value);
  Start();
  session->remoteConfig->applied.TrySetResult();
  // Each pass reads 600 - 100 = 500 after a restart, then moves 1000 seconds on so the period has
  // lapsed. The second pass would not read 500 if it still used the first start time.
  for (int period = 0; period < 2; ++period) {
    service->StartOnboardingInfiniteLives();
    Advance(100);
    boot += 100;
    Start();
    EXPECT_EQ(service->InfiniteLivesRemainingTime(), 500) << period;
    EXPECT_TRUE(log->errors.empty());
    Advance(1000);
    boot += 1000;
  }
}

TEST_F(InfiniteLivesTest, InfiniteLivesLockNoLife) {
  Start();
  auto lives = std::make_shared<UserLivesService>(session->inventory, service, config);
  service->DebugForceInfiniteLivesStartTime(60);
  lives->LockLife();
  EXPECT_EQ(lives->LockedLives(), 0);
  CountDown();
  lives->LockLife();
  EXPECT_EQ(lives->LockedLives(), 1);
}

TEST(InvariantDateTextTest, RoundTripsTheGeneralFormat) {
  const auto date = ParseInvariantDateText("12/18/2026 10:15:00");
  ASSERT_TRUE(date);
  EXPECT_EQ(InvariantDateText(*date), "12/18/2026 10:15:00");
  EXPECT_EQ(InvariantDateText(Calmorren::DateTime::MinValue()), "01/01/0001 00:00:00");
  // Month comes first, so 13/01 has no such month; 02/30 is no real day, and trailing text is
  // refused too.
  for (const char* bad : {"", "garbage", "13/01/2026 00:00:00", "02/30/2026 00:00:00", "12/18/2026 10:15:00x"})
    EXPECT_FALSE(ParseInvariantDateText(bad)) << bad;
}

}  // namespace
}  // namespace meta
