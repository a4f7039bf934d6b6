#include "ads/core/ads_start_up.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ads_fixture.h"
#include "ads/core/ads_composer.h"
#include "ads/desktop_ad_manager.h"
#include "ads/providers/dummy_ad_provider.h"
#include "ads/providers/providers_fixture.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/player_loop.h"

namespace ads {
namespace {

constexpr double kFrame = 0.1;

// The game's start-up over fake host services, the dummy chosen through its
// override pref and the used memory set by the test.
class AdsStartUpTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  AdsStartUpTest() { engine::PlayerPrefs::SetString(AdManager::kAdProviderNameOverridePrefsKey, "dummy"); }

  void Init(const std::string& document = "{}") {
    remoteConfig->Apply(document);
    manager.Init().Forget();
  }
  [[nodiscard]] std::size_t Count(const std::string& name) const {
    const auto names = analytics->Names();
    return static_cast<std::size_t>(std::ranges::count(names, name));
  }
  DummyAdProvider& Dummy() const { return dynamic_cast<DummyAdProvider&>(*manager.PrimaryProvider()); }
  // Seconds of frames of kFrame.
  void Run(double seconds) { loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  testing::SdkInfoLogs infoLogs;
  std::int64_t usedMemory = 0;
  AdsComposer composer{Needs(), std::make_shared<DesktopAdManager>(),
                       AdManager::Seams{.providerStartUp = MakeAdsStartUp([this] { return usedMemory; })}};
  AdManager& manager = *composer.AdManager();
};

constexpr const char* kSlots = R"({"ad_remote_config":{
    "interstitial_prefetch_delay":0,"rewarded_video_prefetch_delay":10,
    "interstitial_adslots":{"adslots":{
      "child":{"parent":"main","adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"c1"}}]},
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}},
    "rewarded_video_adslots":{"adslots":{
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})";

TEST_F(AdsStartUpTest, AFirstRunWaitsTwentySecondsOfForegroundTimeForAFetchThatNeverApplies) {
  remoteConfig->heldFetch.emplace();
  Init(kSlots);
  Run(15);
  loop.time().set_time_scale(0);
  Run(30);
  EXPECT_EQ(manager.PrimaryProvider(), nullptr) << "a stopped clock holds the wait";
  loop.time().set_time_scale(1);
  Run(4.5);
  EXPECT_EQ(manager.PrimaryProvider(), nullptr);
  Run(1);
  ASSERT_NE(manager.PrimaryProvider(), nullptr) << "after 20 s of scaled time";
  EXPECT_EQ(manager.PrimaryProvider()->Name(), "dummy");
  Run(kFrame * 3);
  EXPECT_TRUE(manager.Initialized());
  EXPECT_EQ(Count("Ad_Manager_Initialized"), 1u);
  EXPECT_EQ(Count("Ad_Request_Interstitial"), 1u) << "prefetch 0: at once";
  EXPECT_EQ(Count("Ad_Request_Rewarded"), 0u);
  Run(10);
  EXPECT_EQ(Count("Ad_Request_Rewarded"), 1u) << "prefetch 10: ten seconds after start-up";
}

TEST_F(AdsStartUpTest, ALaterRunStartsAtOnceAndTheFirstRequestsFollowTheirDelaysInRealTime) {
  appInfo->startCount = 2;
  remoteConfig->heldFetch.emplace();
  Init(kSlots);
  Run(kFrame * 3);
  ASSERT_TRUE(manager.Initialized()) << "no wait after the first run";
  EXPECT_EQ(Count("Ad_Request_Interstitial"), 1u);
  loop.time().set_time_scale(0);
  Run(5);
  remoteConfig->Apply(std::string(kSlots).replace(std::string(kSlots).find("10"), 2, "15"));
  Run(9.5);
  EXPECT_EQ(Count("Ad_Request_Rewarded"), 0u) << "a remote update postponed the request";
  Run(1);
  EXPECT_EQ(Count("Ad_Request_Rewarded"), 1u) << "the delay runs in real time, the time scale at 0";
  loop.time().set_time_scale(1);
}

TEST_F(AdsStartUpTest, AParentsLoadChainsItsChildAndANewSessionResetsTopLevelSlots) {
  appInfo->startCount = 2;
  Init(R"({"ad_remote_config":{"interstitial_prefetch_delay":0,"interstitial_adslots":{"adslots":{
      "child":{"parent":"main","adunits":[
        {"adunit":{"mediation":"dummy","android_adunit_id":"c1"},"request_count_limit":1}]},
      "main":{"adunits":[
        {"adunit":{"mediation":"dummy","android_adunit_id":"i1"},"request_count_limit":1}]}}}}})");
  Run(kFrame * 3);
  ASSERT_EQ(Count("Ad_Request_Interstitial"), 1u) << "only the top-level slot loads at first";
  AdInfo info = AdInfo::Empty("i1");
  info.Revenue = 0.0025;
  Dummy().DebugLoad(AdFormat::Interstitial, info, "i1");
  EXPECT_EQ(Count("Ad_Request_Interstitial"), 2u) << "the child loads after its parent";
  Dummy().DebugFailToLoad(AdFormat::Interstitial, "c1");
  EXPECT_EQ(Count("Ad_Request_Interstitial"), 2u) << "the child is at its limit";
  const auto resets = [&](const std::string& slot) {
    return std::ranges::count_if(log.Messages(), [&](const std::string& line) {
      return line.ends_with("Reseting request limits for ad slot \"" + slot + "\"");
    });
  };
  EXPECT_EQ(resets("child"), 1) << "its parent's load reset it";
  sessions->started.Raise();
  EXPECT_EQ(resets("main"), 1);
  EXPECT_EQ(resets("child"), 1) << "a session resets top-level slots only";
}

struct ThrottleCase {
  float threshold;
  std::int64_t mebibytes;
  bool throttled;
};

class ThrottleTest : public AdsStartUpTest, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(ThrottleTest, ARemoteThresholdThrottlesAboveItOnly) {
  const auto [threshold, mebibytes, throttled] = GetParam();
  appInfo->startCount = 2;
  usedMemory = mebibytes << 20;
  Init(R"({"ad_remote_config":{"interstitial_prefetch_delay":100,"interstitial_adslots":{"adslots":{
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}}}})");
  Run(kFrame * 3);
  remoteConfig->Apply(R"({"ad_remote_config":{"interstitial_prefetch_delay":100,"interstitial_request_throttling":)" +
                      std::to_string(threshold) + R"(,"interstitial_adslots":{"adslots":{
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}}}})");
  manager.RequestInterstitial();
  EXPECT_EQ(Count("Ad_Request_Throttled"), throttled ? 1u : 0u);
  EXPECT_EQ(Count("Ad_Request_Interstitial"), throttled ? 0u : 1u);
  for (const auto& event : analytics->events)
    if (event.Name == "Ad_Request_Throttled") EXPECT_EQ(event.Payload->Find("mediation"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ThrottleTest,
                         ::testing::Values(ThrottleCase{300, 301, true}, ThrottleCase{300, 300, false},
                                           ThrottleCase{0, 5000, false}, ThrottleCase{-1, 5000, false}));

}  // namespace
}  // namespace ads
