/*
 * Drives the ad manager's start-up through a stepped player loop, so waits and delays are measured
 * in simulated frames. A test first sets the fixture's fields and prefs, then Init applies a
 * remote document and launches the manager, and Run steps the loop until start-up has finished.
 * The start-up reads those fields through closures over the test object, which is how a provider
 * or a memory figure set in a test body reaches a manager built earlier. Results are read back as
 * analytics events, log lines and ranked units.
 */
#include "ads/core/ads_start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ads/ads_fixture.h"
#include "ads/core/ads_composer.h"
#include "ads/providers/ad_slot_layout.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/dummy_ad_provider.h"
#include "ads/providers/providers_fixture.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/player_loop.h"

namespace ads {
namespace {

// Run divides by this and adds 0.5 before truncating, so a quotient just under a whole number
// still gives the right count: 4.5 s is 45 frames, and kFrame * 3 is 3.
constexpr double kFrame = 0.1;

// A provider that owns one unit of each format, "<name>_interstitial" and
// "<name>_rewarded", offered as its slots; it loads them when told.
class OwnUnitsProvider final : public AdProvider {
 public:
  explicit OwnUnitsProvider(std::string name) : name_(std::move(name)) {}

  [[nodiscard]] std::string Name() const override { return name_; }
  engine::Task<> Init(IAdsFacade& adManager) override {
    co_await AdProvider::Init(adManager);
    Interstitials = {GetInterstitialAdUnit(Id(AdFormat::Interstitial), "default", Settings(AdFormat::Interstitial))};
    RewardedVideos = {GetRewardedVideoAdUnit(Id(AdFormat::Rewarded), "default", Settings(AdFormat::Rewarded))};
    InterstitialAdSlot = std::make_shared<ProxyAdSlotLayout>(Interstitials);
    RewardedVideoAdSlot = std::make_shared<ProxyAdSlotLayout>(RewardedVideos);
    SetInitialized(true);
  }
  void RequestInterstitial(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowInterstitial(const std::string&, std::function<void()>) override {}
  void RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}

  [[nodiscard]] std::string Id(AdFormat format) const {
    return name_ + (format == AdFormat::Interstitial ? "_interstitial" : "_rewarded");
  }
  void Load(AdFormat format) { Callbacks(format).Loaded.Raise(AdInfo::Empty(Id(format))); }

 private:
  std::shared_ptr<IAdUnitSettings> Settings(AdFormat format) const {
    return std::make_shared<AdUnitSettings>([id = Id(format)] { return id; });
  }

  std::string name_;
};

// A network adapter whose plug-in class is missing: its start throws.
class MissingPlugInProvider final : public AdProvider {
 public:
  [[nodiscard]] std::string Name() const override { return "meta"; }
  // The throw comes after the base Init has completed and leaves through the coroutine's task, so
  // whoever awaits the task receives the exception.
  engine::Task<> Init(IAdsFacade& adManager) override {
    co_await AdProvider::Init(adManager);
    throw std::runtime_error("no class com.calmorren.metaadprovider.MetaAdProvider");
  }
  void RequestInterstitial(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowInterstitial(const std::string&, std::function<void()>) override {}
  void RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}
};

// The game's start-up over fake host services, the dummy chosen through its
// override pref and the used memory set by the test.
class AdsStartUpTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  // This body runs after the members are built, so the pref is written when the composer already
  // exists; it has to be there before Init, as the primary provider is chosen later.
  AdsStartUpTest() { engine::PlayerPrefs::SetString(AdManager::kAdProviderNameOverridePrefsKey, "dummy"); }

  // Forget drops the task: nothing here waits for start-up, so a test has to step frames with Run
  // before it looks at the outcome.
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
  // None unless a test sets one before Init.
  std::shared_ptr<FakeAdProvider> fake;
  std::shared_ptr<OwnUnitsProvider> house;
  std::vector<std::shared_ptr<AdProvider>> networkAdapters;
  // The closures return the current value of each field, not one fixed at construction. The fields
  // are declared before the composer, so they exist when it is built and outlive it, as members
  // are destroyed in reverse order.
  AdsComposer composer{Needs(), AdManager::Seams{.providerStartUp = MakeAdsStartUp(
                                                     [this] { return usedMemory; },
                                                     {.createNetworkAdapters = [this] { return networkAdapters; },
                                                      .createFakeAdProvider = [this](IAdManager&) { return fake; },
                                                      .createCalmorrenAdProvider = [this] { return house; }})}};
  AdManager& manager = *composer.AdManager();
};

// The slot "child" names "main" as its parent, so "main" is the only top-level interstitial slot
// and i1 the unit requested at start-up. The rewarded delay is the first "10" in the text, which a
// later test relies on to edit it.
constexpr const char* kSlots = R"({"ad_remote_config":{
    "interstitial_prefetch_delay":0,"rewarded_video_prefetch_delay":10,
    "interstitial_adslots":{"adslots":{
      "child":{"parent":"main","adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"c1"}}]},
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}},
    "rewarded_video_adslots":{"adslots":{
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})";

// The wait adds up only while the clock runs: 15 s count, the 30 s at scale 0 do not, and 4.5 s
// more make 19.5, still short of 20. The last second takes it to 20.5.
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

// With a start count of 2, three frames are enough although the fetch is held. Counting unscaled
// frames, 0.3 + 5 + 9.5 gives 14.8 s, past the old delay of 10 but short of the new 15, and one
// more second gives 15.8. The request comes then, so the new delay is measured from start-up and
// not from the update, which would give 20.3.
TEST_F(AdsStartUpTest, ALaterRunStartsAtOnceAndTheFirstRequestsFollowTheirDelaysInRealTime) {
  appInfo->startCount = 2;
  remoteConfig->heldFetch.emplace();
  Init(kSlots);
  Run(kFrame * 3);
  ASSERT_TRUE(manager.Initialized()) << "no wait after the first run";
  EXPECT_EQ(Count("Ad_Request_Interstitial"), 1u);
  loop.time().set_time_scale(0);
  Run(5);
  // The edit works on a temporary copy, so kSlots keeps its 10 and only this document carries 15.
  remoteConfig->Apply(std::string(kSlots).replace(std::string(kSlots).find("10"), 2, "15"));
  Run(9.5);
  EXPECT_EQ(Count("Ad_Request_Rewarded"), 0u) << "a remote update postponed the request";
  Run(1);
  EXPECT_EQ(Count("Ad_Request_Rewarded"), 1u) << "the delay runs in real time, the time scale at 0";
  loop.time().set_time_scale(1);
}

// A limit of 1 lets a unit be requested once until its slot is reset, so chaining and resets show
// up as counts.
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
  // No frame is stepped before the next check, so the child's request has to be made within this
  // call.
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
  // The child already stands at one reset from its parent's load, so an unchanged 1 shows that
  // this event passed it by.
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

// The first document has no threshold and a prefetch delay of 100 s, so start-up sends no request
// of its own and the counts belong to the one explicit call. The threshold arrives after start-up,
// which shows that a remote update takes effect without a restart.
TEST_P(ThrottleTest, ARemoteThresholdThrottlesAboveItOnly) {
  const auto [threshold, mebibytes, throttled] = GetParam();
  appInfo->startCount = 2;
  // The shift turns mebibytes into bytes: 301 << 20 is 315621376.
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

// Start-up replaces the stored counts with the manager's statistics: the total is the sum 3 + 4 =
// 7, so the 99 is gone. Comparing the whole map also shows that no other counter was added.
TEST_F(AdsStartUpTest, TheAnalyticsLifetimeImpressionCountsStartAtTheManagersOwn) {
  appInfo->startCount = 2;
  manager.Stats().SetInterstitialImpressionLifetimeCount(3);
  manager.Stats().SetRewardedImpressionLifetimeCount(4);
  analytics->eventCounter.counts["Ad_Impression"] = 99;
  Init();
  Run(kFrame * 3);
  EXPECT_EQ(analytics->eventCounter.counts,
            (std::map<std::string, std::int32_t>{
                {"Ad_Impression", 7}, {"Ad_Impression_Interstitial", 3}, {"Ad_Impression_Rewarded", 4}}));
}

// One RequestInterstitial call goes through both top-level slots, the configured one first. At 301
// MiB against a limit of 300 each is refused, and each refusal is an event that names its slot.
TEST_F(AdsStartUpTest, TheHouseSlotIsTheLastTopLevelInterstitialSlotUnderTheInterstitialThrottle) {
  appInfo->startCount = 2;
  house = std::make_shared<OwnUnitsProvider>("calmorren");
  usedMemory = std::int64_t{301} << 20;
  Init(R"({"ad_remote_config":{"interstitial_prefetch_delay":100,"interstitial_request_throttling":300,
      "interstitial_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}}}})");
  Run(kFrame * 3);
  ASSERT_TRUE(manager.Initialized());
  const auto& slots = manager.AllSlotLoaders(AdFormat::Interstitial);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots.back()->Name(), "calmorren_interstitial");

  manager.RequestInterstitial();
  std::vector<std::string> throttled;
  for (const auto& event : analytics->Named("Ad_Request_Throttled"))
    throttled.push_back(std::get<std::string>(*event.Payload->Find("ad_slot_id")));
  EXPECT_EQ(throttled, (std::vector<std::string>{"main", "calmorren_interstitial"}));

  // The closure reads this field again on the next call, so 0 lifts the throttle and both slots
  // now send their requests.
  usedMemory = 0;
  manager.RequestInterstitial();
  std::vector<std::string> requested;
  for (const auto& event : analytics->Named("Ad_Request_Interstitial"))
    requested.push_back(std::get<std::string>(*event.Payload->Find("adunit")));
  EXPECT_EQ(requested, (std::vector<std::string>{"i1", "calmorren_interstitial"}));
}

// The adapter that throws stands first in the list, so a failure that was not contained would keep
// "liftoff" from starting or hold back Initialized.
TEST_F(AdsStartUpTest, AnAdapterThatFailsToStartIsLoggedAndTheOthersStartAndServeTheirMediation) {
  appInfo->startCount = 2;
  const auto liftoff = std::make_shared<OwnUnitsProvider>("liftoff");
  networkAdapters = {std::make_shared<MissingPlugInProvider>(), liftoff};
  Init(kSlots);
  Run(kFrame * 3);
  ASSERT_TRUE(manager.Initialized()) << "the failed start did not hold the others";
  EXPECT_TRUE(liftoff->Initialized());
  EXPECT_EQ(Count("Ad_Manager_Initialized"), 1u);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Ad provider \"meta\" failed to initialize"));
  EXPECT_NE(manager.GetInterstitialAdUnit("liftoff", "l1", "default",
                                          std::make_shared<AdUnitSettings>([] { return std::string("l1"); })),
            nullptr);
}

// A row says whether fakes are allowed (debugMode), switched on (enabled) and loaded; swap sets
// both remote flags that let one format replace the other. The field first is the id expected at
// the head of the ranking.
struct FakeAdsCase {
  const char* name;
  AdFormat format;
  bool debugMode;
  bool enabled;
  bool fakeOfFormatLoaded;
  bool fakeOfOtherLoaded;
  bool swap;
  const char* first;
  const char* swapReason;  // null: none recorded
};

class FakeAdsTest : public AdsStartUpTest, public ::testing::WithParamInterface<FakeAdsCase> {};

// A real unit of the wanted format is loaded in every case, so the ranking has an entry even when
// no fake qualifies.
TEST_P(FakeAdsTest, FakeUnitsLeadTheRankingOnlyWhenAllowedSwitchedOnAndLoaded) {
  const FakeAdsCase& c = GetParam();
  appInfo->startCount = 2;
  appInfo->debugMode = c.debugMode;
  engine::PlayerPrefs::SetInt("KVR_AdManager_FakeAds_Enabled", c.enabled ? 1 : 0);
  // Loaded below, only as the case says.
  engine::PlayerPrefs::SetInt("KVR_AdManager_FakeAds_AutoLoad", 0);
  fake = std::make_shared<FakeAdProvider>(manager);
  const std::string swap = c.swap ? "true" : "false";
  Init(R"({"ad_remote_config":{"ads_enable_rewarded_instead_interstitial":)" + swap +
       R"(,"ads_enable_interstitial_instead_rewarded":)" + swap + R"(,
      "interstitial_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}},
      "rewarded_video_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})");
  Run(kFrame * 3);
  ASSERT_TRUE(manager.Initialized());
  const bool interstitial = c.format == AdFormat::Interstitial;
  Dummy().DebugLoad(c.format, std::nullopt, interstitial ? "i1" : "r1");
  const AdFormat other = interstitial ? AdFormat::Rewarded : AdFormat::Interstitial;
  const auto load = [this](AdFormat format) {
    format == AdFormat::Interstitial ? fake->LoadInterstitial() : fake->LoadRewardedVideo();
  };
  if (c.fakeOfFormatLoaded) load(c.format);
  if (c.fakeOfOtherLoaded) load(other);

  AdPayload parameters;
  const auto units = manager.Selector(c.format)->Select(&parameters);
  ASSERT_FALSE(units.empty());
  EXPECT_EQ(units.front()->AdUnitId(), c.first);
  const auto* reason = parameters.Find("swap_reason");
  if (c.swapReason == nullptr) {
    EXPECT_EQ(reason, nullptr);
  } else {
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::get<std::string>(*reason), c.swapReason);
  }
}

// The five flags after the format are debugMode, enabled, fakeOfFormatLoaded, fakeOfOtherLoaded
// and swap. In "OtherFakeStandsInWithSwap" the rewarded fake outranks the loaded i1, with the
// reason no_fill; without swap, i1 leads again. With debug mode or the switch off, i1 leads even
// though both fakes are loaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeAdsTest,
    ::testing::Values(
        FakeAdsCase{"OwnFakeFirst", AdFormat::Interstitial, true, true, true, false, false, "fake_interstitial_adunit",
                    nullptr},
        FakeAdsCase{"RewardedOwnFakeFirst", AdFormat::Rewarded, true, true, true, false, false, "fake_rewarded_adunit",
                    nullptr},
        FakeAdsCase{"NotInDebugMode", AdFormat::Interstitial, false, true, true, true, true, "i1", nullptr},
        FakeAdsCase{"SwitchedOff", AdFormat::Interstitial, true, false, true, true, true, "i1", nullptr},
        FakeAdsCase{"OtherFakeStandsInWithSwap", AdFormat::Interstitial, true, true, false, true, true,
                    "fake_rewarded_adunit", "no_fill"},
        FakeAdsCase{"RewardedOtherFakeStandsInWithSwap", AdFormat::Rewarded, true, true, false, true, true,
                    "fake_interstitial_adunit", "no_fill"},
        FakeAdsCase{"OtherFakeWithoutSwap", AdFormat::Interstitial, true, true, false, true, false, "i1", nullptr},
        FakeAdsCase{"NoFakeLoaded", AdFormat::Interstitial, true, true, false, false, true, "i1", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// 301 against 300 is throttled and 300 against 300 is not, so the limit itself is still allowed. A
// threshold of 0 or -1 turns throttling off, even at 5000.
INSTANTIATE_TEST_SUITE_P(Thresholds, ThrottleTest,
                         ::testing::Values(ThrottleCase{300, 301, true}, ThrottleCase{300, 300, false},
                                           ThrottleCase{0, 5000, false}, ThrottleCase{-1, 5000, false}));

}  // namespace
}  // namespace ads
