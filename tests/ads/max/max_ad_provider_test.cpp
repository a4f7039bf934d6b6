/*
 * Runs MAXAdProvider against a simulated desktop mediation SDK, partly through the whole ads
 * start-up and partly on its own. The SDK records each call as text, so many tests compare the
 * exact calls and their order, while others follow analytics, logs and cached ads. Time moves only
 * when the player loop is stepped, which makes latencies, timeouts and expiry exact. The usual
 * order is to set the scenario, call Start, step with Run until start-up and the first loads are
 * done, and then act.
 */
#include "ads/max/max_ad_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "ads/ads_fixture.h"
#include "ads/core/ads_composer.h"
#include "ads/core/ads_start_up.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/providers_fixture.h"
#include "engine/prefs/player_prefs.h"
#include "platform/mediation/desktop_max_sdk.h"

namespace ads {
namespace {

using platform::mediation::DesktopMaxSdk;
using platform::mediation::MaxScenario;

constexpr double kFrame = 0.05;
constexpr double kInitTimeout = 5;

// Latencies and durations are in seconds, and the step counts in the tests are chosen around them.
// Revenue is per impression: 0.002 is a CPM of 0.002 * 1000 = 2, the price that request floors are
// measured against.
MaxScenario Scenario() {
  MaxScenario scenario;
  scenario.InitLatency = 0.2;
  scenario.LoadLatency = 0.2;
  scenario.ShowSeconds = 1;
  scenario.RewardedCloseAfter = 0.3;
  scenario.Default.Revenue = 0.002;
  scenario.Default.NetworkName = "AppLovin";
  return scenario;
}

// The prefetch delays are 0, so both slots ask for their ad as soon as start-up allows. Each slot
// has a single unit, which keeps the recorded loads easy to count.
constexpr const char* kSlots = R"({"ad_remote_config":{
    "interstitial_prefetch_delay":0,"rewarded_video_prefetch_delay":0,
    "max":{"android_banner_id":"banner-1"},
    "interstitial_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"max","android_adunit_id":"int-1"}}]}}},
    "rewarded_video_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"max","android_adunit_id":"rv-1"}}]}}}}})";

// The game's start-up with the default factory, over fake host services and
// the desktop mediation.
class MaxAdProviderTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  // A start count of 2 makes this a later start, which doesn't wait for the first remote config
  // fetch as a first start does.
  MaxAdProviderTest() { appInfo->startCount = 2; }

  // Only begins start-up; no frame runs here, so a test has to call Run before it expects anything
  // to be ready.
  void Start(const std::string& document = kSlots) {
    remoteConfig->Apply(document);
    manager.Init().Forget();
  }
  // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 0.3 / 0.05 could land
  // just under 6 and lose a frame to truncation.
  void Run(double seconds) { loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  // Usable only once start-up has created the primary provider; the cast throws if that provider
  // is of another type.
  MAXAdProvider& Max() const { return dynamic_cast<MAXAdProvider&>(*manager.PrimaryProvider()); }
  // The calls made after the first `skip`.
  [[nodiscard]] std::vector<std::string> CallsFrom(std::size_t skip) const {
    // Returns a copy, so the result doesn't change as the SDK records more. `skip` is a size taken
    // earlier from the same list and must not exceed its present length.
    return {sdk->Calls().begin() + static_cast<std::ptrdiff_t>(skip), sdk->Calls().end()};
  }
  [[nodiscard]] std::size_t Count(const std::string& name) const { return analytics->Named(name).size(); }

  testing::SdkInfoLogs infoLogs;
  // Declared before the composer, whose factory uses it. The last argument true makes ads close by
  // themselves after their time on screen; with false they wait for CloseAd.
  std::shared_ptr<DesktopMaxSdk> sdk = std::make_shared<DesktopMaxSdk>(loop, Scenario(), true);
  AdsComposer composer{Needs(), AdManager::Seams{.providerStartUp = MakeAdsStartUp([] { return std::int64_t{0}; }),
                                                 .makeMaxProvider = [this] {
                                                   // The factory captures the fixture and reads `sdk`
                                                   // when it is called, so a test can put another SDK
                                                   // in place before Start.
                                                   return std::make_shared<MAXAdProvider>(sdk, kInitTimeout);
                                                 }}};
  AdManager& manager = *composer.AdManager();
};

TEST_F(MaxAdProviderTest, TheDefaultFactoryStartsMaxAndStartUpWaitsForItsInitialisedCallback) {
  Start();
  // Two frames are 0.1 seconds, short of the 0.2 second init latency. The next 0.3 seconds pass
  // it, and the last 0.5 cover the 0.2 second load.
  Run(kFrame * 2);
  ASSERT_NE(manager.PrimaryProvider(), nullptr);
  EXPECT_EQ(manager.PrimaryProvider()->Name(), "max");
  EXPECT_FALSE(manager.Initialized()) << "the SDK has not answered yet";
  Run(0.3);
  EXPECT_TRUE(Max().Initialized());
  EXPECT_TRUE(manager.Initialized());
  Run(0.5);
  EXPECT_TRUE(sdk->IsInterstitialReady("int-1")) << "the first requests went to the mediation";
  EXPECT_TRUE(manager.HasCachedInterstitial());
}

// `max` holds the whole remote config document, not just its max section.
struct InitCase {
  const char* name;
  std::string max;
  bool debugLogs;
  std::vector<std::string> calls;
};

// With selective init the list takes the mediation's units from both slot kinds: "g1" belongs to
// another mediation and the empty id is skipped. "both" appears twice because duplicates are kept.
// Without selective init null is passed, whatever the slots hold.
TEST_F(MaxAdProviderTest, InitSendsTheUserTheMuteTheLogSwitchAndTheUnitsToInitialise) {
  const std::string user = "SetUserId(" + HostProxy(Needs()).GameServerExternalId() + ")";
  const auto document = [](const std::string& max, const std::string& sequential) {
    // `sequential` lands inside the first unit's object, right after its id, so a value that isn't
    // empty has to start with a comma.
    return R"({"ad_remote_config":{"max":)" + max + R"(,
      "interstitial_adslots":{"adslots":{
        "a":{"adunits":[{"adunit":{"mediation":"max","android_adunit_id":"i1")" +
           sequential + R"(}},
                        {"adunit":{"mediation":"google","android_adunit_id":"g1"}}]},
        "b":{"adunits":[{"adunit":{"mediation":"max","android_adunit_id":"both"}}]}}},
      "rewarded_video_adslots":{"adslots":{
        "a":{"adunits":[{"adunit":{"mediation":"max","android_adunit_id":"both"}},
                        {"adunit":{"mediation":"max","android_adunit_id":""}}]}}}}})";
  };
  for (const InitCase& c : {
           InitCase{"every unit, quiet", document("{}", ""), false, {user, "SetMuted(true)", "InitializeSdk(null)"}},
           InitCase{"selected units, the banner last, verbose",
                    document(R"({"selective_init":true,"android_banner_id":"ban"})", ""),
                    true,
                    {user, "SetVerboseLogging(true)", "SetMuted(true)", "InitializeSdk([i1,both,both,ban])"}},
           InitCase{"a unit without sequential loading",
                    document("{}", R"(,"sequential_loading_enabled":false)"),
                    false,
                    {"SetExtraParameter(disable_b2b_ad_unit_ids, i1)", user, "SetMuted(true)", "InitializeSdk(null)"}},
       }) {
    SCOPED_TRACE(c.name);
    // The first round brings the manager up over an empty config, and later rounds reuse it. This
    // start-up makes SDK calls of its own, so the call count is taken after it.
    if (!manager.Initialized()) {
      Start("{}");
      Run(1);
    }
    // The preference outlives a round, so it is written in both states; otherwise the verbose case
    // would leak into the next one.
    engine::PlayerPrefs::SetInt(AdManager::kDebugLogsPlayerPrefsKey, c.debugLogs ? 1 : 0);
    remoteConfig->Apply(c.max);
    MAXAdProvider provider(sdk);
    const std::size_t before = sdk->Calls().size();
    // No frame is stepped before the comparison, so the expected calls are those Init makes at
    // once, without waiting for the SDK's answer.
    provider.Init(manager).Forget();
    EXPECT_EQ(CallsFrom(before), c.calls);
  }
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][MAX] Disabled sequential loading for adunits: [i1]"));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][MAX] Selective init adunits: [i1,both,both,ban]"));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][MAX] Selective init disabled"));
}

// The SDK answers after 8 seconds and the provider gives up waiting after 5. At 4.5 seconds
// start-up still waits, at 5.5 it has gone on without ads, and at 8.5 the SDK is ready. By 10
// seconds the slots have asked again after their 1 second period and finished the 0.2 second load.
TEST_F(MaxAdProviderTest, AnSdkThatNeverAnswersHoldsStartUpOnlyForTheTimeOutAndAdsComeOnceItDoes) {
  MaxScenario late = Scenario();
  late.InitLatency = kInitTimeout + 3;
  sdk->SetScenario(late);
  // Units asked before the SDK was ready sent nothing: their slots ask again
  // after the refresh period.
  std::string document = kSlots;
  // Searching from index 1 skips the outer brace and finds the one that opens ad_remote_config.
  // The inserted text ends in a comma because other members follow it.
  document.insert(document.find('{', 1) + 1,
                  R"("ad_request_refresh_period":1,"ad_request_refresh_period_max_value":1,)");
  Start(document);
  Run(kInitTimeout - 0.5);
  EXPECT_FALSE(manager.Initialized());
  Run(1);
  EXPECT_TRUE(manager.Initialized()) << "start-up went on without the mediation";
  EXPECT_FALSE(Max().Initialized());
  EXPECT_FALSE(manager.HasCachedInterstitial());
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][MAX] SDK not initialized after 5 seconds"));
  Run(3);
  EXPECT_TRUE(Max().Initialized());
  Run(1.5);
  EXPECT_TRUE(manager.HasCachedInterstitial()) << "the slots loaded once the mediation was ready";
  EXPECT_TRUE(manager.HasCachedRewardedVideo());
}

// A floor of -1 means none, and an empty `retry` means the unit doesn't carry the setting.
struct RequestCase {
  const char* name;
  AdFormat format;
  float floor;
  std::optional<bool> retry;
  std::vector<std::string> calls;
};

// A floor of 0 is still sent; only the negative one is left out. The retry switch is inverted on
// its way out, so retry_enabled false becomes disable_auto_retries true. Without the setting,
// interstitials keep automatic retries and rewarded videos turn them off. The parameters come
// before the load they are meant for.
TEST_F(MaxAdProviderTest, ARequestSendsItsFloorAndItsAutoRetrySwitchBeforeTheLoad) {
  MAXAdProvider provider(sdk);
  for (const RequestCase& c : {
           RequestCase{"interstitial, no floor",
                       AdFormat::Interstitial,
                       -1,
                       std::nullopt,
                       {"SetInterstitialExtraParameter(u, disable_auto_retries, false)", "LoadInterstitial(u)"}},
           RequestCase{"interstitial, floor 0",
                       AdFormat::Interstitial,
                       0,
                       std::nullopt,
                       {"SetInterstitialExtraParameter(u, jC7Fp, 0)",
                        "SetInterstitialExtraParameter(u, disable_auto_retries, false)", "LoadInterstitial(u)"}},
           RequestCase{"interstitial, retries off",
                       AdFormat::Interstitial,
                       -1,
                       false,
                       {"SetInterstitialExtraParameter(u, disable_auto_retries, true)", "LoadInterstitial(u)"}},
           RequestCase{"rewarded, floor 2.5",
                       AdFormat::Rewarded,
                       2.5f,
                       std::nullopt,
                       {"SetRewardedAdExtraParameter(u, jC7Fp, 2.5)",
                        "SetRewardedAdExtraParameter(u, disable_auto_retries, true)", "LoadRewardedAd(u)"}},
           RequestCase{"rewarded, retries on",
                       AdFormat::Rewarded,
                       -1,
                       true,
                       {"SetRewardedAdExtraParameter(u, disable_auto_retries, false)", "LoadRewardedAd(u)"}},
       }) {
    SCOPED_TRACE(c.name);
    AdSlotLayoutData::AdUnitDataExtended unit;
    unit.AdUnit.emplace().AndroidAdUnitId = "u";
    // The key is written only when the case has a value, so the other cases exercise the default
    // for their format.
    if (c.retry) unit.AdUnit->ExtensionData["retry_enabled"] = *c.retry;
    const CustomAdUnitSettings settings(unit);
    const std::size_t before = sdk->Calls().size();
    if (c.format == AdFormat::Interstitial)
      provider.RequestInterstitial("u", c.floor, settings);
    else
      provider.RequestRewardedVideo("u", c.floor, settings);
    EXPECT_EQ(CallsFrom(before), c.calls);
  }
}

TEST_F(MaxAdProviderTest, AFloorAboveTheNetworksPriceGetsNoFillWithItsCode) {
  Start();
  Run(1);
  std::vector<std::string> outcomes;
  // Subscribed after the first loads have finished, so the configured slot's own ad doesn't appear
  // among the outcomes.
  auto& callbacks = Max().Callbacks(AdFormat::Interstitial);
  const auto loaded = callbacks.Loaded.Subscribe([&](const AdInfo& ad) {
    outcomes.push_back("loaded " + ad.AdUnitId + " " + ad.NetworkName + " " + std::to_string(ad.Revenue));
  });
  const auto failed = callbacks.FailedToLoad.Subscribe(
      [&](const ErrorInfo& error) { outcomes.push_back("failed " + error.AdUnit + " " + error.Message); });
  const CustomAdUnitSettings settings({});
  Max().RequestInterstitial("x", 3, settings);  // the price is a CPM of 2
  Run(0.5);
  // 1.5 is below the CPM of 2, so this one fills, while the floor of 3 did not. The expected
  // 0.002000 is std::to_string's six decimals.
  Max().RequestInterstitial("y", 1.5f, settings);
  Run(0.5);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed x code: 204", "loaded y AppLovin 0.002000"}));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][MAX] Failed to load interstitial \"x\". Error code NoFill"));
}

TEST_F(MaxAdProviderTest, AnInterstitialAtTheLevelEndReportsItsRevenue) {
  Start();
  Run(1);
  ASSERT_TRUE(manager.HasCachedInterstitial());
  const auto result = manager.ShowInterstitial(InterstitialPlacement{"game_end_win"});
  ASSERT_TRUE(result.WasShown);
  // The ad stays up for 1 second: after 0.5 it is showing and the task is still open, after 1.5 it
  // has closed and the task is complete. The show's task therefore follows the closing, not the
  // opening.
  Run(0.5);
  EXPECT_NE(sdk->Showing(), nullptr) << "on screen for its countdown";
  EXPECT_FALSE(result.Task.IsCompleted());
  Run(1);
  EXPECT_EQ(sdk->Showing(), nullptr) << "headless: it closed itself";
  ASSERT_TRUE(result.Task.IsCompleted());
  const auto impressions = analytics->Named("Ad_Impression_Interstitial");
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*impressions[0].Payload->Find("network")), "AppLovin");
  EXPECT_EQ(std::get<Calmorren::Analytics::Decimal>(*impressions[0].Payload->Find("revenue")).text(), "0.002");
  EXPECT_EQ(Count("Ad_Revenue"), 1u);
  Run(0.5);
  EXPECT_TRUE(manager.HasCachedInterstitial()) << "the slot loaded the next ad";
}

// `watched` is the number of seconds from the show to the close.
struct RewardCase {
  const char* name;
  double watched;
  bool rewarded;
};

TEST_F(MaxAdProviderTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
  // This SDK leaves ads open until CloseAd, so the test decides how long each is watched. It has
  // to be replaced before Start, when the factory picks it up.
  sdk = std::make_shared<DesktopMaxSdk>(loop, Scenario(), false);
  Start();
  Run(1);
  for (const RewardCase& c : {RewardCase{"closed at once", 0.5, false}, RewardCase{"watched", 1.2, true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(manager.HasCachedRewardedVideo());
    const auto result = manager.ShowRewardedVideo(RewardedVideoPlacement{"lives"});
    Run(0.1);
    EXPECT_FALSE(sdk->CloseAd()) << "no close button yet";
    // Closing is possible from 0.3 seconds, and the reward needs the full 1 second. At 0.1 CloseAd
    // refuses; at 0.5 it closes without a reward; at 1.2 it closes with one.
    Run(c.watched - 0.1);
    EXPECT_TRUE(sdk->CloseAd());
    Run(kFrame * 2);
    ASSERT_TRUE(result.Task.IsCompleted());
    EXPECT_EQ(result.Task.Result(), c.rewarded);
    // Leaves time for the slot's next load, so the following case again starts with a cached
    // video.
    Run(0.5);
  }
}

// The SDK's events are raised by hand, without stepping frames. Both a display failure and a
// hidden ad end a show, and when both arrive for the same one the close callback must still run
// once.
TEST_F(MaxAdProviderTest, ADisplayFailureAndAHiddenAdCloseTheShowOnce) {
  Start();
  Run(1);
  int closed = 0;
  Max().ShowInterstitial("int-1", [&] { ++closed; });
  sdk->Interstitial.OnAdDisplayFailedEvent.Raise("int-1", {-23});
  sdk->Interstitial.OnAdHiddenEvent.Raise("int-1", std::nullopt);
  EXPECT_EQ(closed, 1);
  // Starts empty so that a callback that never ran can't pass for a result of false.
  std::optional<bool> rewarded;
  Max().ShowRewardedVideo("rv-1", [&](bool result) { rewarded = result; });
  sdk->Rewarded.OnAdHiddenEvent.Raise("rv-1", std::nullopt);
  EXPECT_EQ(rewarded, false) << "hidden without the reward callback";
}

TEST_F(MaxAdProviderTest, AnAdTheMediationNoLongerHoldsIsDroppedOnResume) {
  MaxScenario shortLived = Scenario();
  shortLived.ExpirySeconds = 2;
  sdk->SetScenario(shortLived);
  Start();
  Run(1);
  ASSERT_TRUE(manager.HasCachedInterstitial());
  // With an expiry of 2 seconds the ad loaded during the first second is gone by now. Nothing is
  // checked until the app resumes.
  Run(2);
  const auto loads = std::ranges::count(sdk->Calls(), std::string("LoadInterstitial(int-1)"));
  lifecycle->pause.Raise(true);
  lifecycle->pause.Raise(false);
  // No frame has run since the resume, so the replacement load, which takes 0.2 seconds, can't
  // have filled the slot yet.
  EXPECT_FALSE(manager.HasCachedInterstitial()) << "expired";
  EXPECT_EQ(std::ranges::count(sdk->Calls(), std::string("LoadInterstitial(int-1)")), loads + 1)
      << "its slot loads again";
}

// Each step starts from the banner the previous step left behind, so the order of the steps is
// part of the test.
struct BannerStep {
  const char* name;
  BannerPosition position;
  float floor;
  std::vector<std::string> calls;
};

// A floor moving from 0.5 to 0.50005 is within the tolerance and only shows the banner again;
// 0.501 differs by 0.001 and makes a new one. The old banner is destroyed first, and the floor is
// set before the create. None maps to the same position as Bottom, so the last step rebuilds only
// because the banner before it was at the top.
TEST_F(MaxAdProviderTest, ABannerIsMadeAgainOnlyForAnotherPositionUnitOrFloor) {
  Start();
  Run(1);
  int loads = 0;
  const auto loaded = Max().BannerAdLoaded().Subscribe([&](const AdInfo&) { ++loads; });
  for (const BannerStep& step : {
           BannerStep{
               "first",
               BannerPosition::Bottom,
               0.5f,
               {"SetBannerExtraParameter(banner-1, jC7Fp, 0.5)", "CreateBanner(banner-1, 7)", "ShowBanner(banner-1)"}},
           BannerStep{"floor within 0.0001", BannerPosition::Bottom, 0.50005f, {"ShowBanner(banner-1)"}},
           BannerStep{"floor changed by 0.001",
                      BannerPosition::Bottom,
                      0.501f,
                      {"DestroyBanner(banner-1)", "SetBannerExtraParameter(banner-1, jC7Fp, 0.501)",
                       "CreateBanner(banner-1, 7)", "ShowBanner(banner-1)"}},
           BannerStep{"top, no floor",
                      BannerPosition::Top,
                      -1,
                      {"DestroyBanner(banner-1)", "CreateBanner(banner-1, 1)", "ShowBanner(banner-1)"}},
           BannerStep{"no position is the bottom",
                      BannerPosition::None,
                      -1,
                      {"DestroyBanner(banner-1)", "CreateBanner(banner-1, 7)", "ShowBanner(banner-1)"}},
       }) {
    SCOPED_TRACE(step.name);
    const std::size_t before = sdk->Calls().size();
    Max().ShowBanner(step.position, step.floor);
    EXPECT_EQ(CallsFrom(before), step.calls);
  }
  // No frame ran during the steps, so the banners destroyed there had no time to load, and a
  // single load is counted.
  Run(0.5);
  EXPECT_EQ(loads, 1) << "the last banner loaded";
  Run(sdk->Scenario().BannerRefreshSeconds + 0.5);
  EXPECT_EQ(loads, 2) << "and refreshed";
  Max().HideBanner();
  EXPECT_EQ(sdk->Calls().back(), "HideBanner(banner-1)");
  // Hiding keeps the banner object and only clears its visibility.
  EXPECT_FALSE(sdk->BannerOnScreen()->Visible);
}

// Through the facade: every banner the mediation loads, the first and each
// refresh, is one impression carrying the configured floor.
TEST_F(MaxAdProviderTest, EachBannerLoadSendsAnImpressionWithTheBannerFloor) {
  std::string document = kSlots;
  // The first "max" in the document is the section's key, so the new members go in just before it,
  // inside ad_remote_config, and need their closing comma.
  document.insert(document.find("\"max\""), R"("enable_banners":true,"banner_cpm_floor":0.25,)");
  Start(document);
  // Asked before any frame has run, so the banner has to come up once start-up is through.
  manager.ShowBanner(BannerPosition::Bottom);
  Run(1);
  EXPECT_EQ(sdk->Calls().back(), "ShowBanner(banner-1)");
  // An absent floor gives an empty optional, which keeps it distinct from a floor of 0.
  const auto floorOf = [](const Calmorren::Analytics::AnalyticsEvent& event) -> std::optional<float> {
    const auto* floor = event.Payload->Find("cpm_floor");
    if (floor == nullptr) return std::nullopt;
    return std::get<float>(*floor);
  };
  auto impressions = analytics->Named("Ad_Impression_Banner");
  ASSERT_EQ(impressions.size(), 1u) << "the first load";
  EXPECT_EQ(floorOf(impressions[0]), 0.25f);
  EXPECT_EQ(std::get<std::string>(*impressions[0].Payload->Find("network")), "AppLovin");
  Run(sdk->Scenario().BannerRefreshSeconds + 0.5);
  impressions = analytics->Named("Ad_Impression_Banner");
  ASSERT_EQ(impressions.size(), 2u) << "the refresh";
  EXPECT_EQ(floorOf(impressions[1]), 0.25f);
}

// One provider is asked under both scenarios, so the answer has to come from the SDK's present
// state and not from one kept since construction.
TEST_F(MaxAdProviderTest, TheBannerTypeFollowsTheTablet) {
  MAXAdProvider provider(sdk);
  for (const bool tablet : {false, true}) {
    MaxScenario scenario = Scenario();
    scenario.Tablet = tablet;
    sdk->SetScenario(scenario);
    EXPECT_EQ(provider.GetBannerType(), tablet ? BannerType::BigBanner : BannerType::Banner);
  }
}

// `goneAfter` is how many seconds into start-up the manager is destroyed. A start count of 1 waits
// for the fetch, and 2 goes straight on to the mediation.
struct TeardownCase {
  const char* name;
  int startCount;
  double goneAfter;
};

// A manager that goes while its start-up waits (for the first fetch, or for
// the mediation) ends the start-up: nothing runs on it afterwards.
TEST(MaxStartUpTeardownTest, AManagerGoneWhileItsStartUpWaitsEndsTheStartUp) {
  for (const TeardownCase& c :
       {TeardownCase{"waiting for the first fetch", 1, 5}, TeardownCase{"waiting for the mediation", 2, 1}}) {
    SCOPED_TRACE(c.name);
    // A new host for each case keeps the logs apart, so the final check sees only its own run.
    testing::AdsFixture host;
    host.appInfo->startCount = c.startCount;
    host.remoteConfig->heldFetch.emplace();
    MaxScenario slow = Scenario();
    slow.InitLatency = 8;
    // The test holds its own reference, so the SDK outlives the composer and its initialised
    // callback can still come after the manager is gone.
    const auto sdk = std::make_shared<DesktopMaxSdk>(host.loop, slow, true);
    auto composer = std::make_unique<AdsComposer>(
        host.Needs(),
        AdManager::Seams{.providerStartUp = MakeAdsStartUp([] { return std::int64_t{0}; }),
                         .makeMaxProvider = [sdk] { return std::make_shared<MAXAdProvider>(sdk, kInitTimeout); }});
    host.remoteConfig->Apply(kSlots);
    composer->AdManager()->Init().Forget();
    host.loop.StepFrames(static_cast<int>(c.goneAfter / kFrame), kFrame);
    composer.reset();
    // 30 seconds go well past the 8 second init latency and the 5 second timeout, so any step of
    // the start-up that was still alive would have run by then.
    host.loop.StepFrames(static_cast<int>(30 / kFrame), kFrame);
    EXPECT_FALSE(host.log.Contains("[KVRSDK][Ads] Ad provider initalized"));
  }
}

}  // namespace
}  // namespace ads
