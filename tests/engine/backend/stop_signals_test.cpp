/*
 * Raises SIGTERM and SIGINT in the test process itself and reads the flag of a live StopSignals.
 * Each test runs once per signal. std::raise returns only after the handler has run, so the flag
 * can be read on the next line without waiting.
 */
#include "engine/backend/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace engine {
namespace {

class StopSignalsTest : public testing::TestWithParam<int> {};

TEST_P(StopSignalsTest, ASignalOnlyRaisesTheFlag) {
  const StopSignals stop;
  EXPECT_FALSE(stop.raised());
  // Were the default action still in place this would end the test process.
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_TRUE(stop.raised());
}

TEST_P(StopSignalsTest, TheEarlierHandlerComesBackAtTheEnd) {
  static volatile std::sig_atomic_t earlier_ran = 0;
  earlier_ran = 0;
  // A lambda without captures converts to the function pointer std::signal takes, so it can reach
  // only static state such as earlier_ran.
  const auto earlier = std::signal(GetParam(), [](int) { earlier_ran = 1; });
  {
    const StopSignals stop;
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_TRUE(stop.raised());
    EXPECT_EQ(earlier_ran, 0);
  }
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_EQ(earlier_ran, 1);
  std::signal(GetParam(), earlier);
}

TEST_P(StopSignalsTest, ANewInstanceStartsLowered) {
  {
    const StopSignals stop;
    ASSERT_EQ(std::raise(GetParam()), 0);
  }
  const StopSignals again;
  EXPECT_FALSE(again.raised());
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, StopSignalsTest, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == SIGTERM ? std::string("Term") : std::string("Int");
                         });

}  // namespace
}  // namespace engine
