/*
 * Runs whole shows through the composed ads service, from start-up over the dummy provider to the
 * close of the ad. The fixture selects the dummy through a stored preference, applies a
 * configuration with one slot per format, calls Init and steps the loop until start-up is done. A
 * test then completes a load by hand with a chosen revenue, calls a show and steps the loop, since
 * a show that starts ends its task there and not inside the call. Outcomes are read from the
 * returned result, the manager's events and counters, and the names and payloads of the analytics
 * events.
 */
#include "ads/core/ad_show_flow.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/api/placements.h"
#include "ads/core/ads_start_up.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/dummy_ad_provider.h"
#include "ads/providers/providers_fixture.h"
#include "engine/prefs/player_prefs.h"

namespace ads {
namespace {

// Tests add settings by inserting text after the second brace, found with find('{', 1) + 1. The
// search from 1 skips the outer brace at index 0 and finds the one at index 20, so the text goes
// in at 21, as the first key inside ad_remote_config. Keep that object first, and end inserted
// text with a comma.
constexpr const char* kSlots = R"({"ad_remote_config":{"rewarded_video_prefetch_delay":0,
    "interstitial_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}},
    "rewarded_video_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})";

// Lets every interstitial pass.
class AlwaysShow final : public IInterstitialController {
 public:
  // Ignores the placement and the unit, so pacing cannot refuse a show in a test about something
  // else.
  bool ShouldShowForPlacement(const std::string&, const IAdUnit*) override { return true; }
};

// The game's start-up over the dummy provider, chosen through its pref.
class AdShowFlowTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  AdShowFlowTest() {
    // Members are built before this body runs, so the manager exists but has not started. The
    // preference and the configuration have to be in place before Init, which chooses the provider
    // and builds the slots from them.
    engine::PlayerPrefs::SetString(AdManager::kAdProviderNameOverridePrefsKey, "dummy");
    appInfo->startCount = 2;
    remoteConfig->Apply(kSlots);
    manager.Init().Forget();
    // Start-up needs frames to finish; the first test asserts that these are enough.
    loop.StepFrames(3, 0.1);
  }
  // The cast is to a reference, so it throws std::bad_cast if start-up chose another provider,
  // rather than handing the test a null pointer.
  DummyAdProvider& Dummy() const { return dynamic_cast<DummyAdProvider&>(*manager.PrimaryProvider()); }
  void LoadRewarded() {
    AdInfo info = AdInfo::Empty("r1");
    info.NetworkName = "dummy_network";
    // Set above the 0.001 that a test gives i1, so that this ad wins when the two compete.
    info.Revenue = 0.002;
    Dummy().DebugLoad(AdFormat::Rewarded, info, "r1");
  }
  // The names of the events from the first named `from` on.
  [[nodiscard]] std::vector<std::string> NamesFrom(const std::string& from) const {
    auto names = analytics->Names();
    // If no event is named `from`, find returns the end and the whole list is erased, so a missing
    // event gives an empty list and fails the comparison. Names are held in a local because the
    // iterators must come from one container.
    names.erase(names.begin(), std::ranges::find(names, from));
    return names;
  }

  testing::SdkInfoLogs infoLogs;
  // Declaration order matters: infoLogs is built before the composer and destroyed after it, and
  // `manager` below can be bound only once the composer exists.
  AdsComposer composer{Needs(), AdManager::Seams{.providerStartUp = MakeAdsStartUp([] { return std::int64_t{0}; })}};
  AdManager& manager = *composer.AdManager();
};

TEST_F(AdShowFlowTest, ARewardedShowSendsItsEventsInOrderAndYieldsTheReward) {
  ASSERT_TRUE(manager.Initialized());
  LoadRewarded();
  int willBeShown = 0;
  std::vector<AdWasShownEventArgs> wasShown;
  const auto will = manager.AdWillBeShown().Subscribe([&](const AdWillBeShownEventArgs&) { ++willBeShown; });
  const auto was = manager.AdWasShown().Subscribe([&](const AdWasShownEventArgs& args) { wasShown.push_back(args); });
  // Lifetime counts are kept in the preferences, so the test compares with the value before the
  // show rather than with a fixed number.
  const int lifetime = manager.Stats().RewardedImpressionLifetimeCount();

  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  ASSERT_TRUE(result.WasShown);
  ASSERT_TRUE(result.AdInfo);
  EXPECT_EQ(result.AdInfo->NetworkName, "dummy_network") << "the caller reads what started";
  EXPECT_EQ(result.AdInfo->Revenue, 0.002);
  EXPECT_TRUE(manager.IsShowingAd());
  // Called while the first ad is on screen. The refusal must leave that show alone, which goes on
  // to its reward below.
  const auto second = manager.ShowRewardedVideo(Placements::RewardedLives);
  EXPECT_FALSE(second.WasShown);
  EXPECT_FALSE(second.AdInfo);
  ASSERT_TRUE(second.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(second.Task.Result()) << "a refused show's task is already false";
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] ShowRewardedVideo failed. Reason: Already showing an ad"));

  // Twenty steps of 0.1 make 2 seconds of loop time, enough for the dummy to display and close the
  // ad.
  loop.StepFrames(20, 0.1);
  ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_TRUE(result.Task.Result());
  EXPECT_FALSE(manager.IsShowingAd());
  EXPECT_EQ(willBeShown, 1);
  ASSERT_EQ(wasShown.size(), 1u);
  EXPECT_EQ(wasShown[0].Placement, Placements::RewardedLives.Name);
  ASSERT_EQ(wasShown[0].Ads.size(), 1u);
  EXPECT_EQ(wasShown[0].Ads[0].AdUnitId, "r1");
  EXPECT_EQ(wasShown[0].Ads[0].NetworkName, "dummy_network") << "a subscriber reads the network and the revenue";
  EXPECT_EQ(wasShown[0].Ads[0].Revenue, 0.002);
  EXPECT_EQ(manager.Stats().RewardedImpressionLifetimeCount(), lifetime + 1);
  const std::vector<std::string> order{"Ad_Call_Rewarded",       "Ad_Cached_Rewarded", "Ad_Call_Success_Rewarded",
                                       "Ad_Impression_Rewarded", "Ad_Revenue",         "Ad_Impression",
                                       "Ad_Close_Rewarded"};
  // Two shows were called but the expected list holds one Ad_Call_Rewarded, so the refused show
  // must send no events. The reload's request event is taken out first, as it belongs to the slot
  // and not to the show; the erase count of 1 also checks that the slot asked once.
  auto names = NamesFrom("Ad_Call_Rewarded");
  EXPECT_EQ(std::erase(names, "Ad_Request_Rewarded"), 1u) << "the slot loads again";
  EXPECT_EQ(names, order);
  EXPECT_TRUE(std::ranges::find(crashlytics->metadata, std::pair<std::string, std::string>{"ad_type", "rewarded"}) !=
              crashlytics->metadata.end());
}

TEST_F(AdShowFlowTest, AShowWithNothingLoadedFailsAndAsksForAnAd) {
  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  EXPECT_FALSE(result.WasShown);
  // The comparison is exact: after the call comes one failure event that gives loading as its
  // reason, and nothing else.
  EXPECT_EQ(NamesFrom("Ad_Call_Rewarded"),
            (std::vector<std::string>{"Ad_Call_Rewarded", "Ad_Call_Fail_StillLoading_Rewarded"}));
  EXPECT_FALSE(manager.HasCachedRewardedVideo()) << "the only unit is loading";
  EXPECT_FALSE(manager.IsShowingAd());
}

TEST_F(AdShowFlowTest, AShowThatFailsToDisplayStillEnds) {
  LoadRewarded();
  // Set before the show, this makes the display fail. The load above is still needed, or the show
  // would end earlier for want of an ad.
  Dummy().DebugFailedToDisplay(AdFormat::Rewarded);
  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  loop.StepFrames(20, 0.1);
  // A failed display has to complete the task and clear the showing flag; a flag left set would
  // make later shows fail as already showing an ad.
  EXPECT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(manager.IsShowingAd());
  EXPECT_EQ(std::ranges::count(analytics->Names(), "Ad_FailedToDisplay_Rewarded"), 1);
}

// Handed out only when the pacing rules allow a loaded ad; shown later as
// prepared then, whatever the rules and the screen say by that time.
TEST_F(AdShowFlowTest, ADelayedInterstitialIsPacedWhenHandedOutAndNotWhenShown) {
  const std::string slots(kSlots);
  // Inserts a placements table that lists just "other". Without a table, as in kSlots,
  // game_end_win is allowed; with a table that lacks it, the placement has no configuration and is
  // refused.
  const std::string refusing = std::string(slots).insert(slots.find('{', 1) + 1, R"("placements":{"other":{}},)");
  manager.RequestInterstitial();
  EXPECT_EQ(manager.TryGetDelayedInterstitialWrapper("game_end_win"), nullptr) << "nothing loaded";
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Checking restriction rules for placement \"game_end_win\""))
      << "the rules are asked all the same";
  Dummy().DebugLoad(AdFormat::Interstitial, AdInfo::Empty("i1"), "i1");
  ASSERT_TRUE(manager.HasCachedInterstitial());
  remoteConfig->Apply(refusing);
  EXPECT_EQ(manager.TryGetDelayedInterstitialWrapper("game_end_win"), nullptr) << "the rules refuse";
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] No configuration for placement \"game_end_win\" -> False"));

  // The wrapper is obtained under the permissive configuration. Then the refusing one comes back
  // and a rewarded ad takes the screen, so both possible objections hold when the wrapper is
  // shown.
  remoteConfig->Apply(slots);
  const auto wrapper = manager.TryGetDelayedInterstitialWrapper("game_end_win");
  ASSERT_NE(wrapper, nullptr);
  remoteConfig->Apply(refusing);
  LoadRewarded();
  const auto rewarded = manager.ShowRewardedVideo(Placements::RewardedLives);
  ASSERT_TRUE(rewarded.WasShown);
  const auto shown = wrapper->Show();
  EXPECT_TRUE(shown.WasShown) << "neither the rules nor the ad on screen are asked again";
  loop.StepFrames(20, 0.1);
  EXPECT_TRUE(shown.Task.IsCompletedSuccessfully());
  EXPECT_EQ(analytics->Named("Ad_Impression_Interstitial").size(), 1u);
}

TEST_F(AdShowFlowTest, AWasShownSubscriberThatThrowsLeavesNoAdOnScreen) {
  LoadRewarded();
  // If the exception cut the end of the show short, the task would stay pending or the showing
  // flag would stay set, and later shows would be refused.
  const auto throws =
      manager.AdWasShown().Subscribe([](const AdWasShownEventArgs&) { throw std::runtime_error("subscriber"); });
  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  loop.StepFrames(20, 0.1);
  EXPECT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(manager.IsShowingAd());
}

TEST_F(AdShowFlowTest, AShowEndsWithTheTimeScaleAtZero) {
  LoadRewarded();
  // At scale zero, scaled time stands still while frames still pass, so a show timed by it would
  // not end. The scale goes back to 1 before the checks.
  loop.time().set_time_scale(0);
  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  loop.StepFrames(20, 0.1);
  loop.time().set_time_scale(1);
  EXPECT_TRUE(result.Task.IsCompletedSuccessfully()) << "the show is timed in real time";
  EXPECT_FALSE(manager.IsShowingAd());
}

TEST_F(AdShowFlowTest, ARicherRewardedWinsAnInterstitialCallOnCpm) {
  // Adds the switch that lets rewarded ads compete for interstitial calls. With r1 at 0.002 and i1
  // at 0.001, both loaded, the rewarded ad wins on revenue.
  remoteConfig->Apply(std::string(kSlots).insert(std::string(kSlots).find('{', 1) + 1,
                                                 R"("ads_enable_rewarded_instead_interstitial":true,)"));
  manager.RequestInterstitial();
  AdInfo interstitial = AdInfo::Empty("i1");
  interstitial.Revenue = 0.001;
  Dummy().DebugLoad(AdFormat::Interstitial, interstitial, "i1");
  LoadRewarded();
  EXPECT_TRUE(manager.HasCachedInterstitial());

  const auto result = manager.ShowInterstitial(Placements::InterstitialGameEndWin);
  ASSERT_TRUE(result.WasShown);
  // Events keep the format the caller asked for: the winner is a rewarded unit, yet the call and
  // the impression are reported as interstitial. The swap_reason in the payload is what records
  // the exchange.
  const auto calls = analytics->Named("Ad_Call_Interstitial");
  ASSERT_EQ(calls.size(), 1u);
  const auto* reason = calls[0].Payload->Find("swap_reason");
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(std::get<std::string>(*reason), "cpm");
  loop.StepFrames(20, 0.1);
  EXPECT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_EQ(analytics->Named("Ad_Impression_Interstitial").size(), 1u);
}

TEST_F(AdShowFlowTest, TheCachedEventListsTheLoadedCandidatesAndTheShowCarriesItsUnit) {
  // i2 is not in the remote configuration. It is taken from the dummy and given its own slot
  // through a layout built on a fixed list, so two slots compete for the call.
  manager.AddSlotLoader(AdFormat::Interstitial,
                        std::make_shared<AdSlotLoader>(
                            manager, "second", "int",
                            std::make_shared<ProxyAdSlotLayout>(IAdSlotLayout::AdUnitList{Dummy().GetInterstitialAdUnit(
                                "i2", "tag", std::make_shared<AdUnitSettings>([] { return std::string("i2"); }))})));
  // Two interstitials are shown in close succession below, and pacing must not refuse either.
  manager.SetInterstitialController(std::make_shared<AlwaysShow>());
  const auto load = [&](const char* id, double revenue) {
    AdInfo info = AdInfo::Empty(id);
    info.NetworkName = "net";
    info.Revenue = revenue;
    Dummy().DebugLoad(AdFormat::Interstitial, info, std::string(id));
  };
  // The cached units of each show, as (unit, slot, revenue) in order.
  const auto cachedOf = [&](std::size_t show) {
    std::vector<std::string> entries;
    const auto cached = analytics->Named("Ad_Cached_Interstitial").at(show);
    const auto* list = cached.Payload->Find("cached_adunits");
    if (list == nullptr) return entries;
    for (const auto& entry : std::get<Calmorren::Analytics::MapList>(*list))
      entries.push_back(std::get<std::string>(*entry.Find("adunit")) + " " +
                        std::get<std::string>(*entry.Find("ad_slot_id")) + " " +
                        std::get<Calmorren::Analytics::Decimal>(*entry.Find("revenue")).text());
    return entries;
  };

  // i2 is a candidate too but has no ad yet, so the list holds i1 alone.
  load("i1", 0.001);
  auto result = manager.ShowInterstitial(Placements::InterstitialGameEndWin);
  ASSERT_TRUE(result.WasShown);
  loop.StepFrames(20, 0.1);
  EXPECT_EQ(cachedOf(0), std::vector<std::string>{"i1 main 0.001"}) << "only loaded candidates";

  // The poorer ad is loaded first and its slot was also added first. i2 at 0.003 still precedes i1
  // at 0.001, so the order comes from revenue, not from loading or slot order.
  load("i1", 0.001);
  load("i2", 0.003);
  result = manager.ShowInterstitial(Placements::InterstitialGameEndWin);
  ASSERT_TRUE(result.WasShown);
  loop.StepFrames(20, 0.1);
  EXPECT_EQ(cachedOf(1), (std::vector<std::string>{"i2 second 0.003", "i1 main 0.001"})) << "in ranking order";

  const auto success = analytics->Named("Ad_Call_Success_Interstitial").at(1);
  // A missing key becomes readable text, so the check fails with a message instead of
  // dereferencing null.
  const auto text = [&](const char* key) {
    const auto* value = success.Payload->Find(key);
    return value != nullptr ? std::get<std::string>(*value) : std::string("(absent)");
  };
  EXPECT_EQ(text("ad_type"), "interstitial");
  EXPECT_EQ(text("ad_slot_id"), "second");
  EXPECT_EQ(text("adunit_tag"), "tag");
  EXPECT_EQ(text("mediation"), "dummy");
  EXPECT_EQ(text("adunit"), "i2");
  EXPECT_EQ(text("placement"), "game_end_win");
  EXPECT_NE(success.Payload->Find("ranking_revenue"), nullptr);
  const auto impression = analytics->Named("Ad_Impression_Interstitial").at(1);
  EXPECT_NE(impression.Payload->Find("ad_slot_id"), nullptr) << "later events keep the unit";
}

TEST_F(AdShowFlowTest, EveryThirdShowIsAPairWithABackToBackFrequencyOfTwo) {
  // With a frequency of 2, two single shows come before each pair: shows 1 and 2 play one ad, show
  // 3 plays two, and shows 4 to 6 repeat this.
  remoteConfig->Apply(R"({"ad_remote_config":{
      "placements":{"game_end_win":{"interstitial_probability":1,"interstitial_back_to_back_frequency":2}},
      "interstitial_adslots":{"adslots":{
        "a":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}}}})");
  // A second slot beside the one the start-up built.
  manager.AddSlotLoader(AdFormat::Interstitial,
                        std::make_shared<AdSlotLoader>(
                            manager, "main", "int",
                            std::make_shared<ProxyAdSlotLayout>(IAdSlotLayout::AdUnitList{Dummy().GetInterstitialAdUnit(
                                "i2", "tag", std::make_shared<AdUnitSettings>([] { return std::string("i2"); }))})));
  int wasShown = 0;
  const auto was = manager.AdWasShown().Subscribe([&](const AdWasShownEventArgs&) { ++wasShown; });
  std::vector<std::size_t> ads;
  for (int show = 1; show <= 6; ++show) {
    // Both units are loaded before each show, so a second ad is on hand every time and the pairing
    // depends on the frequency, not on what happens to be loaded.
    for (const auto* id : {"i1", "i2"}) {
      AdInfo info = AdInfo::Empty(id);
      info.Revenue = 0.001;
      Dummy().DebugLoad(AdFormat::Interstitial, info, std::string(id));
    }
    // The counters run on over the six shows, so each call is measured as a difference: a pair
    // adds 2 to the show count, a single ad 1, which makes 8 over the loop.
    const int before = manager.Stats().InterstitialShowCount;
    const int shownBefore = wasShown;
    const auto result = manager.ShowInterstitial(Placements::InterstitialGameEndWin);
    ASSERT_TRUE(result.WasShown) << "show " << show;
    loop.StepFrames(20, 0.1);
    ASSERT_TRUE(result.Task.IsCompletedSuccessfully()) << "show " << show;
    // Read after the task has ended, so that the second ad of a pair is counted as well.
    ads.push_back(result.Ads->size());
    EXPECT_EQ(manager.Stats().InterstitialShowCount - before, static_cast<int>(result.Ads->size()));
    EXPECT_EQ(wasShown - shownBefore, 1) << "one was-shown event per call";
    EXPECT_FALSE(manager.IsShowingAd());
  }
  EXPECT_EQ(ads, (std::vector<std::size_t>{1, 1, 2, 1, 1, 2}));
}

}  // namespace
}  // namespace ads
