/*
 * Checks how ad impressions become revenue events, from exact sums of money up to what reaches the
 * analytics sinks. RevenueAmount holds dollars as whole billionths. The threshold tracker adds
 * impressions to a stored sum and sends one-time and ladder events from it, while the Firebase
 * tracker sends its events for an impression without any threshold. The preprocessor takes the
 * sinks from time-framed events that come too long after install. The threshold tracker's state
 * lives in a record file, so a test acts out a restart by making a second tracker over that file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/ads_fixture.h"
#include "ads/stats/firebase_revenue_tracker.h"
#include "ads/stats/revenue_threshold_tracker.h"
#include "ads/stats/time_framed_events_preprocessor.h"
#include "backend/api/remote_config_data_source.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/persistent_data_source.h"

namespace ads {
namespace {

using Calmorren::Analytics::AnalyticsEvent;
using testing::AdsFixture;
using testing::Impression;

TEST(RevenueAmountTest, SumsOfDecimalsAreExact) {
  const struct {
    std::vector<double> parts;
    const char* sum;
  } cases[] = {{{0.7, 0.1}, "0.8"},
               {{0.06, 0.06, 0.06, 0.06, 0.06}, "0.3"},
               {{0.1, 0.2}, "0.3"},
               {{0.000000001, 0.000000002}, "0.000000003"},
               {{-0.5, 0.25}, "-0.25"}};
  for (const auto& c : cases) {
    RevenueAmount sum;
    // Each part becomes whole billionths before it is added, so binary error does not build up: as
    // doubles, 0.1 + 0.2 is not equal to 0.3.
    for (const double part : c.parts) sum += RevenueAmount::FromDollars(part);
    EXPECT_EQ(sum.ToText(), c.sum);
    EXPECT_EQ(sum, *RevenueAmount::Parse(c.sum)) << c.sum;
  }
}

TEST(RevenueAmountTest, ParsesOnlyDecimalText) {
  // units counts billionths of a dollar, so "12" is 12,000,000,000 and 1.5 billionths round to 2.
  // The range is that of a signed 64-bit integer: a last digit of 8 is one too many above zero but
  // still fits below it.
  const struct {
    const char* text;
    std::optional<std::int64_t> units;
  } cases[] = {{"0.0", 0},
               {"12", 12'000'000'000},
               {"-0.25", -250'000'000},
               {"0.0000000015", 2},
               {"9223372036.854775807", INT64_MAX},
               {"9223372036.854775808", std::nullopt},
               {"-9223372036.854775808", INT64_MIN},
               {"1e3", std::nullopt},
               {".5", std::nullopt},
               {"5.", std::nullopt},
               {"", std::nullopt},
               {"-", std::nullopt}};
  for (const auto& c : cases) {
    const auto parsed = RevenueAmount::Parse(c.text);
    EXPECT_EQ(parsed ? std::optional(parsed->Units()) : std::nullopt, c.units) << c.text;
  }
}

TEST(RevenueAmountTest, SumsSaturateAtTheRangeEnds) {
  RevenueAmount sum = RevenueAmount::FromUnits(INT64_MAX - 1);
  // A plain signed addition would overflow here, which is undefined in C++; the sum stops at the
  // end of the range instead.
  sum += RevenueAmount::FromUnits(5);
  EXPECT_EQ(sum.Units(), INT64_MAX);
  EXPECT_EQ(RevenueAmount::FromDollars(1e300).Units(), INT64_MAX);
  EXPECT_EQ(RevenueAmount::FromDollars(std::nan("")).Units(), 0);
}

class RevenueThresholdTrackerTest : public ::testing::Test, protected AdsFixture {
 protected:
  // A tracker over the record file, as a new run makes it.
  std::shared_ptr<RevenueThresholdTracker> NewRun() {
    // MigrateFromPlatform runs at each call, but its result counts only while no record has been
    // saved; after that the file wins.
    return std::make_shared<RevenueThresholdTracker>(
        std::make_shared<Calmorren::RemoteConfig::RemoteConfigDataSource<RevenueThresholdConfig>>(remoteConfig,
                                                                                                  std::nullopt),
        std::make_shared<Calmorren::Data::PersistentDataSource<RevenueThresholdData>>(
            RevenueThresholdData::kPath, RevenueThresholdTracker::MigrateFromPlatform()));
  }
  void Show(RevenueThresholdTracker& tracker, const char* revenue,
            const std::string& name = "Ad_Impression_Interstitial") {
    auto event = Impression(name, revenue);
    tracker.ProcessEvent(event, *analytics);
  }
  // The "revenue" amounts of the ladder events sent so far.
  std::vector<double> LadderAmounts() const {
    std::vector<double> amounts;
    for (const auto& event : analytics->events)
      if (event.Name == "ccrtcumulative") amounts.push_back(std::get<double>(*event.Payload->Find("revenue")));
    return amounts;
  }
  std::optional<RevenueThresholdData> Stored() {
    // With no default given, a missing record yields an empty result, which is how a test sees
    // that nothing was saved.
    return Calmorren::Data::PersistentDataSource<RevenueThresholdData>(RevenueThresholdData::kPath, std::nullopt)
        .Load()
        .Result;
  }
};

TEST_F(RevenueThresholdTrackerTest, TheLadderStepsAtEachSumAndSurvivesARestart) {
  // The steps add up: the first is reached at a sum of 0.1, the second at 0.1 + 0.2 = 0.3. An
  // event reports the step after the one reached, so 0.12 sends 0.2 and 0.30 sends 0.5.
  remoteConfig->Apply(R"({"client_ad_revenue_threshold":1,"ccrtcumulative_thresholds":[0.1,0.2,0.5]})");
  auto tracker = NewRun();
  for (int i = 0; i < 2; ++i) Show(*tracker, "0.06");
  EXPECT_EQ(LadderAmounts(), std::vector<double>{0.2}) << "0.12 reaches 0.1 and reports the next step";
  tracker = NewRun();
  // The sum goes on from the stored 0.12 through 0.18 and 0.24 to 0.30, which must meet the second
  // step and not fall just below it.
  for (int i = 0; i < 3; ++i) Show(*tracker, "0.06");
  EXPECT_EQ(LadderAmounts(), (std::vector<double>{0.2, 0.5})) << "exactly 0.30 reaches 0.3";
  const auto& last = analytics->events.back();
  EXPECT_EQ(last.Categories, (std::vector<std::string>{"ccrtcumulative", "TimeFramed", "Global"}));
  // "value" is the revenue of this one impression, while "revenue" is the amount of the ladder
  // step.
  EXPECT_EQ(std::get<double>(*last.Payload->Find("value")), 0.06);
  EXPECT_EQ(std::get<std::string>(*last.Payload->Find("ad_format")), "interstitial");
  EXPECT_EQ(std::get<std::string>(*last.Payload->Find("ad_platform")), "max");
  const auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->CumulativeRevenue.ToText(), "0.3");
  EXPECT_EQ(stored->ReachedThresholdsCount, 2);
  EXPECT_FALSE(stored->IsEventLogged) << "the one-time threshold of 1 is not reached";
}

TEST_F(RevenueThresholdTrackerTest, OneStepPerImpressionAndTheFrozenLadderOutlivesTheConfig) {
  remoteConfig->Apply(R"({"ccrtcumulative_thresholds":[0.1,0.2]})");
  auto tracker = NewRun();
  // A sum of 1 passes both 0.1 and 0.3, yet one event goes out. The second step waits for the next
  // impression, however small, which has no later step to name and reports 0.2 again.
  Show(*tracker, "1");
  EXPECT_EQ(LadderAmounts(), std::vector<double>{0.2}) << "a jump over several steps takes one";
  // The first impression has already put its two-step ladder into the record, so this one is not
  // taken up.
  remoteConfig->Apply(R"({"ccrtcumulative_thresholds":[5]})");
  Show(*tracker, "0.000000001");
  EXPECT_EQ(LadderAmounts(), (std::vector<double>{0.2, 0.2})) << "the last step repeats; the first ladder stays";
  EXPECT_EQ(Stored()->ThresholdSteps->size(), 2u);
}

TEST_F(RevenueThresholdTrackerTest, TheOneTimeThresholdFiresOnceFromTheFirstImpression) {
  // No configuration is applied, so the threshold keeps its default, which the first 0.01 already
  // meets. What the record holds keeps the later impressions silent, in the new run too.
  auto tracker = NewRun();
  Show(*tracker, "0.01", "Ad_Impression_Banner");
  Show(*tracker, "0.01", "Ad_Impression_Rewarded");
  tracker = NewRun();
  Show(*tracker, "0.01");
  ASSERT_EQ(analytics->Names(), std::vector<std::string>{"CustomClientRevenueThresholdReached"});
  const auto& payload = *analytics->events[0].Payload;
  EXPECT_EQ(std::get<Calmorren::Analytics::Decimal>(*payload.Find("cumulative_revenue")).text(), "0.01");
}

TEST_F(RevenueThresholdTrackerTest, OtherEventsAndImpressionsWithoutRevenueAreIgnored) {
  auto tracker = NewRun();
  AnalyticsEvent click = Impression("Ad_Click_Interstitial", "1");
  tracker->ProcessEvent(click, *analytics);
  AnalyticsEvent noRevenue = Impression("Ad_Impression_Interstitial", "1");
  // Replaces the payload with an empty one, so the event name fits but the revenue is missing.
  noRevenue.Payload.emplace();
  tracker->ProcessEvent(noRevenue, *analytics);
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_FALSE(Stored()) << "nothing was saved";
}

TEST_F(RevenueThresholdTrackerTest, AnEarlierIntegrationsSumsAreMigrated) {
  engine::PlayerPrefs::SetInt("KVR_AppsFlyer_CustomClientRevenueThresholdReached", 1);
  engine::PlayerPrefs::SetString("KVR_AppsFlyer_CumulativeRevenue", "0.25");
  engine::PlayerPrefs::SetInt("KVR_AppsFlyer_ReachedThresholdsCount", 1);
  engine::PlayerPrefs::SetString("KVR_AppsFlyer_SavedRevenueThresholds", "[0.1,0.2,0.5]");
  auto tracker = NewRun();
  // 0.25 + 0.05 is 0.30, the sum of the first two migrated steps. One step already counts as
  // reached, so this is the second, and it reports 0.5.
  Show(*tracker, "0.05");
  EXPECT_EQ(LadderAmounts(), std::vector<double>{0.5}) << "0.30 reaches the migrated second step";
  const auto stored = Stored();
  EXPECT_TRUE(stored->IsEventLogged);
  EXPECT_EQ(stored->CumulativeRevenue.ToText(), "0.3");
}

TEST_F(RevenueThresholdTrackerTest, AMigrationErrorKeepsWhatWasReadBefore) {
  engine::PlayerPrefs::SetInt("KVR_AppsFlyer_ReachedThresholdsCount", 3);
  engine::PlayerPrefs::SetString("KVR_AppsFlyer_CumulativeRevenue", "0.5");
  // The list breaks off and fails to parse. The exception is logged once, the ladder stays empty,
  // and the sum and count are kept.
  engine::PlayerPrefs::SetString("KVR_AppsFlyer_SavedRevenueThresholds", "[0.1,");
  const auto data = RevenueThresholdTracker::MigrateFromPlatform();
  EXPECT_EQ(data.CumulativeRevenue.ToText(), "0.5");
  EXPECT_EQ(data.ReachedThresholdsCount, 3);
  EXPECT_FALSE(data.ThresholdSteps);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
}

TEST_F(RevenueThresholdTrackerTest, FirebaseGetsSixEventsPerImpression) {
  FirebaseRevenueTracker tracker;
  AnalyticsEvent event = Impression("Ad_Impression_Rewarded", "0.02");
  tracker.ProcessEvent(event, *analytics);
  EXPECT_EQ(analytics->Names(),
            (std::vector<std::string>{"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3",
                                      "client_ad_revenue_4", "client_ad_revenue_5", "ad_impression"}));
  for (const auto& sent : analytics->events) {
    EXPECT_EQ(sent.Categories, (std::vector<std::string>{"FirebaseOnly", "Global"}));
    EXPECT_EQ(std::get<std::string>(*sent.Payload->Find("ad_format")), "rewardedVideo");
    EXPECT_EQ(std::get<double>(*sent.Payload->Find("value")), 0.02);
    EXPECT_EQ(std::get<std::string>(*sent.Payload->Find("currency")), "USD");
  }
}

TEST_F(RevenueThresholdTrackerTest, TimeFramedEventsReachTheSinksOnlyWithinTheFrame) {
  remoteConfig->Apply(R"({"client_ad_revenue_timeframe":24})");
  TimeFramedEventsPreprocessor preprocessor(TimeFrameChecker(
      clock, appInfo,
      std::make_shared<Calmorren::RemoteConfig::RemoteConfigDataSource<TimeFrameConfig>>(remoteConfig, std::nullopt)));
  const struct {
    int hoursAfterInstall;
    bool reachesSinks;
  } cases[] = {{23, true}, {25, false}};
  for (const auto& c : cases) {
    // The frame is 24 hours from the install date, so the two cases lie an hour inside and an hour
    // outside it.
    clock->now = appInfo->InstallDate() + std::chrono::hours(c.hoursAfterInstall);
    AnalyticsEvent event;
    event.Name = "ccrtcumulative";
    // The test asks only whether any sinks are left, so a null entry will do; out of the frame the
    // preprocessor empties the map.
    event.Sinks.GetOrAdd("Global").push_back(nullptr);
    preprocessor.ProcessEvent(event);
    EXPECT_EQ(!event.Sinks.empty(), c.reachesSinks) << c.hoursAfterInstall << " h";
  }
}

}  // namespace
}  // namespace ads
