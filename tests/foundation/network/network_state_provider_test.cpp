/*
 * Drives the provider through the engine's global reachability value and a hand-stepped player
 * loop, so its polling runs on simulated time. Initialize reports the current value at once; later
 * changes reach listeners when a poll notices them, and Dispose or destruction ends the polling.
 * ProbeTest reuses the fixture for the separate internet check, which asks the test backend for
 * one path and judges the reply.
 */
#include "foundation/network/network_state_provider.h"

#include <gtest/gtest.h>

#include "backend/test_backend.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::Network {
namespace {

using engine::NetworkReachability;

class NetworkStateTest : public ::testing::Test {
 protected:
  // Reachability is engine state that outlives the fixture, so it goes back to the value that the
  // tests expect to find at Initialize.
  ~NetworkStateTest() override {
    engine::Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  void Flip(NetworkReachability value) { engine::Network::SetInternetReachability(value); }

  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
};

TEST_F(NetworkStateTest, ReportsAFlipWithinTwoSecondsOfScaledTime) {
  UnityNetworkStateProvider provider;
  std::vector<NetworkReachability> changes;
  provider.InternetReachabilityChanged().Listen([&](NetworkReachability r) { changes.push_back(r); });
  provider.Initialize();
  EXPECT_TRUE(provider.IsConnected());
  EXPECT_EQ(changes, std::vector{NetworkReachability::ReachableViaLocalAreaNetwork});

  Flip(NetworkReachability::ReachableViaCarrierDataNetwork);
  // 19 steps of 0.1 s stop at 1.9 s, short of the two-second wait; the next two bring it to 2.1 s,
  // past the poll.
  loop_.StepFrames(19, 0.1);
  EXPECT_EQ(changes.size(), 1u);
  loop_.StepFrames(2, 0.1);
  EXPECT_EQ(changes.back(), NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(provider.IsConnected());

  Flip(NetworkReachability::NotReachable);
  loop_.StepFrames(21, 0.1);
  EXPECT_EQ(changes.back(), NetworkReachability::NotReachable);
  EXPECT_FALSE(provider.IsConnected());

  // Off and on within one wait: nothing to report.
  const auto before = changes.size();
  Flip(NetworkReachability::ReachableViaLocalAreaNetwork);
  Flip(NetworkReachability::NotReachable);
  loop_.StepFrames(21, 0.1);
  EXPECT_EQ(changes.size(), before);
  provider.Dispose();
}

TEST_F(NetworkStateTest, StopsWithTimeScaleZeroAndAfterDispose) {
  UnityNetworkStateProvider provider;
  int changes = 0;
  provider.InternetReachabilityChanged().Listen([&](NetworkReachability) { ++changes; });
  provider.Initialize();
  loop_.time().set_time_scale(0);
  Flip(NetworkReachability::NotReachable);
  // These steps add up to 5 s unscaled but 0 s scaled, so the wait does not end and the count
  // stays at the one report from Initialize.
  loop_.StepFrames(50, 0.1);
  EXPECT_EQ(changes, 1);
  loop_.time().set_time_scale(1);
  provider.Dispose();
  loop_.StepFrames(50, 0.1);
  EXPECT_EQ(changes, 1);
  // Still true although the engine says NotReachable: the provider answers from the last value it
  // took in, not from the live one.
  EXPECT_TRUE(provider.IsConnected());
}

// A poll resuming into a freed provider shows under ASan.
TEST_F(NetworkStateTest, APollNeverResumesIntoADestroyedProvider) {
  // Covers both ways out: Dispose followed by destruction, and destruction alone.
  for (const bool disposed : {true, false}) {
    int changes = 0;
    engine::Subscription seen;
    {
      UnityNetworkStateProvider provider;
      seen = provider.InternetReachabilityChanged().Subscribe([&](NetworkReachability) { ++changes; });
      provider.Initialize();
      loop_.StepFrames(3, 0.1);
      if (disposed) provider.Dispose();
    }
    Flip(NetworkReachability::NotReachable);
    loop_.StepFrames(40, 0.1);
    Flip(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(changes, 1) << disposed;
    EXPECT_FALSE(seen.Active()) << disposed;
  }
}

struct ProbeCase {
  const char* path;
  bool reachable;
};

class ProbeTest : public NetworkStateTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, SucceedsOnlyOnASuccessfulReply) {
  UnityNetworkStateProvider provider(NetworkStateSettings{backend_.Url(GetParam().path), 0.3});
  const auto check = provider.CheckInternetConnection();
  // The check needs loop frames to finish. The assertion stops the test on a timeout, so Result is
  // not read from an unfinished task.
  ASSERT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return check.IsCompleted(); }));
  EXPECT_EQ(check.Result(), GetParam().reachable);
}

INSTANTIATE_TEST_SUITE_P(Table, ProbeTest,
                         ::testing::Values(ProbeCase{"/status/200", true}, ProbeCase{"/ping", true},
                                           ProbeCase{"/status/500", false}, ProbeCase{"/status/404", false},
                                           ProbeCase{"/slow?ms=3000", false}));

}  // namespace
}  // namespace Calmorren::Network
