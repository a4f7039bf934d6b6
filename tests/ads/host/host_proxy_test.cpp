/*
 * Runs a HostProxy over the fixture's fake host services and checks what it passes on in both
 * directions. The tests change a fake, by raising an event, setting a field or advancing the
 * clock, and then read the proxy; for outgoing calls they read what the fake recorded. Pause
 * accounting rests on the shared clock and the lifecycle event together, so the order of raising
 * and advancing decides the expected totals.
 */
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/host/host_proxy.h"

namespace ads {
namespace {

class HostProxyTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  // Bases are constructed before members, so the fakes behind Needs() exist by the time the proxy
  // is built.
  HostProxy proxy{Needs()};
};

// Each step raises the event first and then lets time pass. In the second case 10 seconds pass
// after the first pause, but the second pause restarts the count, so the total is 30 and not 40.
TEST_F(HostProxyTest, PausesCountFromTheLastNotificationToTheResume) {
  const struct {
    const char* name;
    std::vector<std::pair<bool, double>> steps;  // (paused, seconds that pass after it)
    float total;
  } cases[] = {
      {"OnePauseOfThirtySeconds", {{true, 30}, {false, 5}}, 30},
      {"TwoPausesInARowCountFromTheSecond", {{true, 10}, {true, 30}, {false, 0}}, 30},
      {"AResumeWithoutAPauseAddsNothing", {{false, 20}}, 0},
  };
  for (const auto& c : cases) {
    // The total accumulates over a proxy's life, so each case takes a new one that starts at zero.
    HostProxy fresh(Needs());
    for (const auto& [paused, seconds] : c.steps) {
      lifecycle->pause.Raise(paused);
      clock->Advance(seconds);
    }
    EXPECT_FLOAT_EQ(fresh.TotalPauseTime(), c.total) << c.name;
  }
}

TEST_F(HostProxyTest, APauseInProgressCountsAndTheStampLeavesItOut) {
  const DateTimeWithPause before = proxy.UtcNowWithPause();
  clock->Advance(10);
  std::vector<std::pair<bool, float>> raised;
  const auto subscription = proxy.ApplicationPaused().Subscribe([&](bool p, float d) { raised.emplace_back(p, d); });
  lifecycle->pause.Raise(true);
  clock->Advance(30);
  EXPECT_FLOAT_EQ(proxy.TotalPauseTime(), 30) << "grows during the pause";
  lifecycle->pause.Raise(false);
  clock->Advance(5);
  const DateTimeWithPause now = proxy.UtcNowWithPause();
  // From `before` to `now` the clock moved 10 + 30 + 5 = 45 seconds. Passing true keeps the pause
  // in; passing false takes its 30 seconds out and leaves 15.
  EXPECT_DOUBLE_EQ(before.SecondsPassed(true, now), 45);
  EXPECT_DOUBLE_EQ(before.SecondsPassed(false, now), 15);
  EXPECT_EQ(raised, (std::vector<std::pair<bool, float>>{{true, 0.0f}, {false, 0.0f}}));
}

TEST_F(HostProxyTest, TheHostsServicesAsTheProxyNamesThem) {
  EXPECT_TRUE(proxy.FirstStartup());
  EXPECT_EQ(proxy.AppId(), "app");
  EXPECT_EQ(proxy.GameServerExternalId(), "external");
  EXPECT_TRUE(proxy.ProductionServerEnvironment());
  sessions->lifetime = std::chrono::seconds(100);
  sessions->breaks = std::chrono::seconds(40);
  // True counts the breaks in; false subtracts them, 100 - 40 = 60.
  EXPECT_FLOAT_EQ(proxy.LifetimeSessionLength(true), 100);
  EXPECT_FLOAT_EQ(proxy.LifetimeSessionLength(false), 60);
  proxy.SetCrashMetadata("ad_type", "banner");
  EXPECT_EQ(crashlytics->metadata, (std::vector<std::pair<std::string, std::string>>{{"ad_type", "banner"}}));
  int started = 0;
  const auto subscription = proxy.SessionStarted().Subscribe([&] { ++started; });
  sessions->started.Raise();
  EXPECT_EQ(started, 1);
}

TEST_F(HostProxyTest, TheAdvertisingIdStatusByName) {
  using Calmorren::AdvertisingId::AuthorizationStatus;
  const std::pair<AuthorizationStatus, const char*> cases[] = {{AuthorizationStatus::NotDetermined, "NotDetermined"},
                                                               {AuthorizationStatus::Restricted, "Restricted"},
                                                               {AuthorizationStatus::Denied, "Denied"},
                                                               {AuthorizationStatus::Authorized, "Authorized"}};
  // One proxy serves the whole table while the fake's status changes under it, so a status
  // remembered from construction would fail from the second row on.
  for (const auto& [status, name] : cases) {
    advertisingId->status = status;
    EXPECT_EQ(proxy.IDFA().Status(), name);
  }
}

TEST_F(HostProxyTest, AdRevenueGoesOutWithTheTimeFrame) {
  proxy.TrackAdRevenue(0.0125, "USD", "max", "AppLovin", "unit-1", "interstitial");
  ASSERT_EQ(analytics->Names(), std::vector<std::string>{"Ad_Revenue"});
  const auto& event = analytics->events[0];
  EXPECT_EQ(event.Categories, std::vector<std::string>{"Ads"});
  EXPECT_TRUE(event.Data.empty());
  const auto& payload = *event.Payload;
  // The amount is compared as text, which pins the decimal form that is sent: 0.0125 must not pick
  // up the extra digits of its binary value.
  EXPECT_EQ(std::get<Calmorren::Analytics::Decimal>(*payload.Find("revenue")).text(), "0.0125");
  EXPECT_EQ(std::get<std::string>(*payload.Find("adunit_id")), "unit-1");
  EXPECT_TRUE(std::get<bool>(*payload.Find("is_time_frame_ended"))) << "a frame of 0 hours ends at once";
}

// Before a document is applied the config is empty, so callers have to test it before reading a
// field. One Apply gives exactly one Updated, and the config read afterwards shows the new values.
TEST_F(HostProxyTest, NoAdRecordGivesNoConfigAndUpdatesAreRaisedAgain) {
  EXPECT_FALSE(proxy.RemoteConfig().AdsConfig());
  int updates = 0;
  const auto subscription = proxy.RemoteConfig().Updated().Subscribe([&] { ++updates; });
  remoteConfig->Apply(R"({"ad_remote_config":{"enable_banners":true}})");
  EXPECT_EQ(updates, 1);
  ASSERT_TRUE(proxy.RemoteConfig().AdsConfig());
  EXPECT_TRUE(proxy.RemoteConfig().AdsConfig()->EnableBanners);
}

}  // namespace
}  // namespace ads
