/*
 * Checks how the composer assembles the ads service and what the manager then guarantees about
 * start-up, configuration, custom rules and event payloads. Construction registers the analytics
 * plugins; a separate Init or Initialize starts the service, and the start-up hook passed to
 * Compose decides when or whether that succeeds. Most tests read the outcome from the fixture's
 * recording analytics, its log and the tasks returned by Init. Two plain tests at the end cover
 * the ad info payload and the counters without a composer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/ads_fixture.h"
#include "ads/core/ads_composer.h"
#include "ads/stats/firebase_revenue_tracker.h"
#include "ads/stats/revenue_threshold_tracker.h"
#include "ads/stats/time_framed_events_preprocessor.h"
#include "engine/async/completion_source.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

// Compared with the end of a log line, so text in front of it does not matter. It has to change
// together with the line that the manager logs.
constexpr const char* kInitLine = "[KVRSDK][Ads] Init 5.6.2";

class AdsComposerTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  // The default logger factory is shared by the whole process, so the level raised here is put
  // back to Error in the destructor and does not carry over into other tests.
  AdsComposerTest() { SdkLogLevel(Calmorren::Logging::LogLevel::Info); }
  ~AdsComposerTest() override { SdkLogLevel(Calmorren::Logging::LogLevel::Error); }
  static void SdkLogLevel(Calmorren::Logging::LogLevel level) {
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(level);
  }
  // With no argument the start-up hook stays empty. The composer is returned as a temporary and
  // built directly in the caller's variable, so it need not be movable.
  AdsComposer Compose(AdManager::ProviderStartUp startUp = nullptr) {
    return AdsComposer(Needs(), AdManager::Seams{.providerStartUp = std::move(startUp)});
  }
  [[nodiscard]] std::size_t InitLines() const {
    std::size_t count = 0;
    for (const auto& line : log.Messages())
      if (line.ends_with(kInitLine)) ++count;
    return count;
  }
};

TEST_F(AdsComposerTest, ConstructingAddsTheRevenuePluginsAndStartsNothing) {
  auto composer = Compose();
  ASSERT_EQ(analytics->preprocessors.size(), 1u);
  EXPECT_EQ(analytics->preprocessors[0].first, "TimeFramed");
  EXPECT_NE(dynamic_cast<TimeFramedEventsPreprocessor*>(analytics->preprocessors[0].second.get()), nullptr);
  // The order is part of the check: both postprocessors are registered under "Ads", and the
  // Firebase tracker comes before the threshold tracker.
  ASSERT_EQ(analytics->postprocessors.size(), 2u);
  EXPECT_EQ(analytics->postprocessors[0].first, "Ads");
  EXPECT_EQ(analytics->postprocessors[1].first, "Ads");
  EXPECT_NE(dynamic_cast<FirebaseRevenueTracker*>(analytics->postprocessors[0].second.get()), nullptr);
  EXPECT_NE(dynamic_cast<RevenueThresholdTracker*>(analytics->postprocessors[1].second.get()), nullptr);
  EXPECT_FALSE(composer.AdManager()->Initialized());
  EXPECT_EQ(InitLines(), 0u);
}

TEST_F(AdsComposerTest, InitializeTwiceStartsTheSdkOnce) {
  // Declared before the composer, whose hook refers to both locals. Until it is resolved, start-up
  // stays pending, which leaves room for the repeated calls below.
  engine::TaskCompletionSource<> providers;
  int startUps = 0;
  auto composer = Compose([&](AdManager&) {
    ++startUps;
    return providers.GetTask();
  });
  const auto first = composer.AdManager()->Init();
  // Start-up is asked for three times in two ways, through Init and through Initialize, and must
  // still log one line and run the hook once.
  composer.Initialize();
  const auto second = composer.AdManager()->Init();
  EXPECT_EQ(InitLines(), 1u);
  EXPECT_EQ(startUps, 1);
  EXPECT_FALSE(first.IsCompleted()) << "start-up waits for the providers";
  std::vector<std::string> order;
  // Subscribers are called while Initialized() is still false, so a handler must not rely on that
  // flag. The text pushed here records which state the handler saw.
  const auto completed = composer.AdManager()->InitializeCompleted().Subscribe(
      [&] { order.push_back(composer.AdManager()->Initialized() ? "initialized" : "completed before initialized"); });
  // No frame is stepped before the checks, so the rest of start-up has to run inside this call.
  providers.TrySetResult();
  EXPECT_EQ(order, std::vector<std::string>{"completed before initialized"});
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(second.Result());
  EXPECT_TRUE(first.IsCompletedSuccessfully()) << "both calls hold the one task";
  EXPECT_TRUE(composer.AdManager()->Initialized());
}

TEST_F(AdsComposerTest, AFailedStartUpFaultsInitAndLeavesTheManagerUninitialised) {
  // This lambda has no co_await or co_return and so is not a coroutine: the exception leaves the
  // call itself, before there is a task. Init has to turn it into a faulted task and must not let
  // it escape to the caller.
  auto composer = Compose([](AdManager&) -> engine::Task<> { throw std::runtime_error("no mediation"); });
  const auto init = composer.AdManager()->Init();
  ASSERT_TRUE(init.IsCompleted());
  EXPECT_FALSE(init.IsCompletedSuccessfully());
  EXPECT_FALSE(composer.AdManager()->Initialized());
  EXPECT_TRUE(log.Contains("no mediation"));
}

TEST_F(AdsComposerTest, TheConfigurationFollowsTheRemoteUpdates) {
  auto composer = Compose();
  // Held by reference, and Config() is called again for each check, so the test sees the
  // configuration change from 10 to 3 and back to 10.
  const auto& manager = *composer.AdManager();
  EXPECT_EQ(manager.Config().RewardedVideoPrefetchDelay, 10) << "a default record before Init";
  composer.Initialize();
  remoteConfig->Apply(R"({"ad_remote_config":{"rewarded_video_prefetch_delay":3}})");
  EXPECT_EQ(manager.Config().RewardedVideoPrefetchDelay, 3);
  remoteConfig->Apply("{}");
  EXPECT_EQ(manager.Config().RewardedVideoPrefetchDelay, 10) << "no record: the defaults again";
}

TEST_F(AdsComposerTest, CustomCountersKeepTheFirstAndRestrictionsTheLast) {
  auto composer = Compose();
  auto& configManager = composer.AdManager()->ConfigManager();
  composer.AdManager()->RegisterCustomCounter("levels", [] { return 3; });
  composer.AdManager()->RegisterCustomCounter("levels", [] { return 9; });
  // The second registration under the same name is ignored, so the baseline is 3 and not 9. After
  // removal there is no baseline at all, which is not the same as 0.
  EXPECT_EQ(configManager.CustomCounterBaseline("levels"), 3);
  composer.AdManager()->UnregisterCustomCounter("levels");
  EXPECT_FALSE(configManager.CustomCounterBaseline("levels"));

  composer.AdManager()->RegisterCustomInterstitialRestriction("a", [](const std::string&) { return false; });
  composer.AdManager()->RegisterCustomInterstitialRestriction("b", [](const std::string&) { return true; });
  // Registering "a" again replaces its false with true. Had the first rule been kept, the run
  // would fail; had both been kept, the payload would hold three entries instead of two.
  composer.AdManager()->RegisterCustomInterstitialRestriction("a", [](const std::string&) { return true; });
  AdPayload payload;
  EXPECT_TRUE(configManager.RunRestrictions("game_end_win", payload));
  ASSERT_EQ(payload.size(), 2u);
  EXPECT_EQ(payload.entries()[0].first, "a") << "a replacement keeps its place";
}

TEST_F(AdsComposerTest, AThrowingRestrictionCountsAsFalseAndTheOthersStillRun) {
  auto composer = Compose();
  auto& manager = *composer.AdManager();
  std::vector<std::string> asked;
  manager.RegisterCustomInterstitialRestriction("first", [&](const std::string& placement) {
    asked.push_back("first " + placement);
    throw std::runtime_error("game check failed");
    // Not reached, but it gives the lambda the return type bool; without it the type would be void
    // and the lambda would not fit as a restriction.
    return true;
  });
  manager.RegisterCustomInterstitialRestriction("second", [&](const std::string& placement) {
    asked.push_back("second " + placement);
    return true;
  });
  AdPayload payload;
  // Starts as true, so the false checked below can only come from the run.
  bool passed = true;
  EXPECT_NO_THROW(passed = manager.ConfigManager().RunRestrictions("game_end_win", payload));
  EXPECT_FALSE(passed);
  // The run does not stop at the first failure: each rule is asked with the placement's name, and
  // its answer goes into the payload under the rule's own name.
  EXPECT_EQ(asked, (std::vector<std::string>{"first game_end_win", "second game_end_win"}));
  EXPECT_FALSE(std::get<bool>(*payload.Find("first")));
  EXPECT_TRUE(std::get<bool>(*payload.Find("second")));
  EXPECT_TRUE(log.Contains("game check failed"));
}

TEST_F(AdsComposerTest, TheAdlogsArgumentAndTheDebugLogsPreference) {
  auto composer = Compose();
  auto& manager = *composer.AdManager();
  EXPECT_FALSE(manager.DebugLogsEnabled());
  manager.SetDebugLogsEnabled(true);
  // The switch is stored in the preferences as 1 or 0, and the getter has to agree with the stored
  // value straight away.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KVR_AdManager_EnableDebugLogs"), 1);
  EXPECT_TRUE(manager.DebugLogsEnabled());
  manager.SetDebugLogsEnabled(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KVR_AdManager_EnableDebugLogs"), 0);
}

TEST_F(AdsComposerTest, AdEventsCarryTheirCategoriesAndMediation) {
  auto composer = Compose();
  AdPayload own;
  // LogEvent fills in the mediation itself, but an entry the caller has already set must win.
  own.Add("mediation", std::string("kept"));
  composer.AdManager()->LogEvent(AnalyticEvents::AdImpression, own);
  composer.AdManager()->LogEvent(AnalyticEvents::AdBlockerClick);
  ASSERT_EQ(analytics->events.size(), 2u);
  for (const auto& event : analytics->events)
    EXPECT_EQ(event.Categories, (std::vector<std::string>{"Global", "Ads", "MemoryInfo"}));
  EXPECT_EQ(std::get<std::string>(*analytics->events[0].Payload->Find("mediation")), "kept");
  EXPECT_EQ(std::get<std::string>(*analytics->events[1].Payload->Find("mediation")), "") << "no provider yet";
}

TEST(AnalyticsHelperTest, AdInfoPayloadAddsTheAuctionIdOnlyWhenItHasOne) {
  const struct {
    std::optional<std::string> auctionId;
    bool hasAuctionKey;
  } cases[] = {{std::nullopt, false}, {"", false}, {"auction-7", true}};
  for (const auto& c : cases) {
    AdInfo info{"unit", c.auctionId, "AppLovin", "creative", 0.0025};
    AdPayload payload;
    AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, info);
    EXPECT_EQ(payload.Contains("auction_id"), c.hasAuctionKey);
    // Network and revenue are written in each case, whatever the auction id. Revenue goes in as a
    // decimal, so its text is exactly 0.0025.
    EXPECT_EQ(std::get<Calmorren::Analytics::Decimal>(*payload.Find("revenue")).text(), "0.0025");
    EXPECT_EQ(std::get<std::string>(*payload.Find("network")), "AppLovin");
  }
}

TEST(AdStatsTest, FunnelIdsCountFromOneAcrossTypes) {
  // Comes before the counters, so that they read and write their preferences in this folder and
  // the first funnel id can be expected to be 1.
  const engine::testing::ScopedDataFolder folder;
  AdStats stats;
  EXPECT_EQ(stats.NextFunnelId(), 1);
  EXPECT_EQ(stats.NextFunnelId(), 2);
  stats.SetInterstitialImpressionLifetimeCount(2);
  stats.SetRewardedImpressionLifetimeCount(3);
  // A newly built object reads 2 + 3 = 5, so the sum does not depend on the instance that stored
  // the parts.
  EXPECT_EQ(AdStats().ImpressionLifetimeCount(), 5) << "lifetime counts live in the preferences";
  AdStats::RequestSlotId id;
  id.Generate();
  const std::string first = id.Get();
  // The usual text form of a UUID: 32 lowercase hexadecimal digits and 4 hyphens make 36
  // characters.
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef-"), std::string::npos);
  // Generating again replaces the id held by the same object, which is why the first one was
  // copied.
  id.Generate();
  EXPECT_NE(id.Get(), first);
}

}  // namespace
}  // namespace ads
