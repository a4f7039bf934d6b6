/*
 * Checks the rules that decide whether an interstitial may be shown at a placement, and the growth
 * of the delay between retried requests. Small helpers wrap JSON fragments into a remote document,
 * Start loads it, a set-up step creates show history or counter values, and the checks run on that
 * state. Verdicts are compared together with the log line or the "Ad_Check" payload that explains
 * them. Order matters, since shows and checks change counts that later checks read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/config/retry_request_timeout.h"
#include "ads/providers/providers_fixture.h"
#include "engine/prefs/player_prefs.h"

namespace ads {
namespace {

// PlacementDocument spells the same name out in its text, so the two must change together.
constexpr const char* kPlacement = "game_end_win";

// "ad_remote_config" with the one placement `game_end_win` whose record
// is `placement`.
std::string PlacementDocument(const std::string& placement) {
  return R"({"ad_remote_config":{"placements":{"game_end_win":)" + placement + "}}}";
}

// A frequency restriction of `groups` under `op`, probability 1.
std::string Frequency(const std::string& op, const std::string& groups) {
  // The fragment becomes the rules of an outer group under the placement. Probability is set to 1
  // because a placement without it refuses, which would hide the frequency verdict.
  return PlacementDocument(
      R"({"interstitial_probability":1,"interstitial":{"ad_frequency_restrictions":{"operator":")" + op +
      R"(","rules":[)" + groups + "]}}}");
}

// Public: the case table's set-ups reach into it.
class PacingRulesTest : public ::testing::Test, public testing::ProvidersFixture {
 public:
  AdsConfigManager& pacing() { return manager.ConfigManager(); }
  bool Check() { return pacing().CheckIfInterstitialAvailableForPlacement(kPlacement, nullptr); }
  // Needs at least one recorded check, since back() requires a non-empty list; the newest payload
  // is returned as a copy.
  [[nodiscard]] Calmorren::Analytics::AnalyticsMap LastCheck() const { return *Events("Ad_Check").back().Payload; }

  // Registers the game's "levels" counter from 0, then plays `count` levels.
  void CountLevels(int count) {
    // The closure shares the pointer and reads the value at each call, so the increment below, and
    // later ones a test makes through levels, are seen by the rule.
    manager.RegisterCustomCounter("levels", [levels = levels] { return *levels; });
    *levels += count;
  }
  // An interstitial unit of `id` loaded at `revenue` per impression.
  std::shared_ptr<IAdUnit> LoadedUnit(const std::string& id, double revenue) {
    auto unit = dummy->GetInterstitialAdUnit(id, "", std::make_shared<AdUnitSettings>([id] { return id; }));
    unit->Request(0);
    dummy->DebugLoad(AdFormat::Interstitial, AdInfo{id, std::nullopt, "net", "c", revenue}, id);
    return unit;
  }

  std::shared_ptr<int> levels = std::make_shared<int>(0);
};

struct PacingCase {
  const char* name;
  std::string document;
  // Show history and settings before the checks.
  std::function<void(PacingRulesTest&)> before;
  // One expected verdict per check; the size also sets how many checks run.
  std::vector<bool> checks;
  // A line the checks log; none when empty.
  std::string line;
};

class PacingRules : public PacingRulesTest, public ::testing::WithParamInterface<PacingCase> {};

// The document is loaded before the set-up, since the set-up acts on the started manager. The
// checks run one after another on the same state, which lets a row expect false, false, true.
TEST_P(PacingRules, DecideEachCheck) {
  const auto& c = GetParam();
  Start(c.document);
  if (c.before) c.before(*this);
  std::vector<bool> results;
  for (std::size_t i = 0; i < c.checks.size(); ++i) results.push_back(Check());
  EXPECT_EQ(results, c.checks);
  if (!c.line.empty()) EXPECT_TRUE(log.Contains(c.line)) << c.line;
}

// `shows` interstitials started, the last one closed by AppLovin `seconds` ago.
std::function<void(PacingRulesTest&)> AfterShows(int shows, double seconds) {
  // Captures by value, because the returned function runs after AfterShows has ended. Each
  // InterstitialWillBeShown adds one step to the cooldown, whereas the single InterstitialShown
  // supplies the network named in the log line. The clock moves only after it, so the rule sees
  // exactly the given seconds.
  return [shows, seconds](PacingRulesTest& t) {
    for (int i = 0; i < shows; ++i) t.pacing().InterstitialWillBeShown("unit", kPlacement);
    t.pacing().InterstitialShown(kPlacement, "AppLovin");
    t.clock->Advance(seconds);
  };
}

const std::string kGrowingCooldown = R"({"operator":"and","rules":[{"type":"time_based",
    "min_time_between_interstitials":10,"min_time_multiplier":2,"min_time_adjustment":5}]})";

const std::string kThreeLevelsApart =
    R"({"operator":"and","rules":[{"type":"custom","key":"levels","min_count_between_interstitials":3}]})";

// With the counter fixed at 0 both rules fail, so the inner "or" group is false and the outer
// "and" turns false with it.
const std::string kTwoFailingCustomRules =
    R"({"operator":"or","rules":[{"type":"custom","key":"levels","min_count_between_interstitials":2},
                                {"type":"custom","key":"levels","min_count_between_interstitials":3}]})";

// In the clamp rows 30 doubled three times would be 240, cut to 100, so 90 s refuses and 101 s
// passes. The counter rule accepts a difference equal to its minimum: 3 - 0 passes against 3 and 2
// - 0 does not. An absent placements section passes, while a section that lacks the placement
// refuses.
INSTANTIATE_TEST_SUITE_P(
    Table, PacingRules,
    ::testing::Values(
        PacingCase{"CooldownGrowsPerShowAndIsClamped",
                   Frequency("and", R"({"operator":"and","rules":[{"type":"time_based",
                       "min_time_between_interstitials":30,"min_time_multiplier":2,"min_time_max_value":100}]})"),
                   AfterShows(3, 90),
                   {false},
                   "[KVRSDK][Ads] Checking time based rule [any_int]: 90 > 100 (AppLovin) -> False"},
        PacingCase{"CooldownPassesOnceServed",
                   Frequency("and", R"({"operator":"and","rules":[{"type":"time_based",
                       "min_time_between_interstitials":30,"min_time_multiplier":2,"min_time_max_value":100}]})"),
                   AfterShows(3, 101),
                   {true},
                   ""},
        // 10 s, then ×2 + 5 per show: 25 after one, 55 after two, 115 after three.
        PacingCase{"CooldownGrowsByEachShowWithoutAClamp",
                   Frequency("and", kGrowingCooldown),
                   AfterShows(2, 54),
                   {false},
                   "[KVRSDK][Ads] Checking time based rule [any_int]: 54 > 55 (AppLovin) -> False"},
        PacingCase{"CooldownOfTwoShowsIsServedAfterItsTime",
                   Frequency("and", kGrowingCooldown),
                   AfterShows(2, 56),
                   {true},
                   ""},
        PacingCase{"CustomCounterAtItsMinimumPasses",
                   Frequency("and", kThreeLevelsApart),
                   [](PacingRulesTest& t) { t.CountLevels(3); },
                   {true},
                   "[KVRSDK][Ads] Checking custom counter rule \"levels\": 3 - 0 > 3 -> True"},
        PacingCase{"CustomCounterOneBelowItsMinimumRefuses",
                   Frequency("and", kThreeLevelsApart),
                   [](PacingRulesTest& t) { t.CountLevels(2); },
                   {false},
                   "[KVRSDK][Ads] Checking custom counter rule \"levels\": 2 - 0 > 3 -> False"},
        PacingCase{"CustomCounterCountsFromTheLastInterstitialsStart",
                   Frequency("and", kThreeLevelsApart),
                   [](PacingRulesTest& t) {
                     t.CountLevels(5);
                     // This start takes the counter's value, 5, as the new baseline, so the two
                     // levels added next count as 7 - 5 = 2, one short of 3.
                     t.pacing().InterstitialWillBeShown("unit", kPlacement);
                     *t.levels += 2;
                   },
                   {false},
                   "[KVRSDK][Ads] Checking custom counter rule \"levels\": 7 - 5 > 3 -> False"},
        PacingCase{"AndOverAFailingOrGroupFailsAndLogsTheGroup",
                   Frequency("and", kTwoFailingCustomRules),
                   [](PacingRulesTest& t) { t.manager.RegisterCustomCounter("levels", [] { return 0; }); },
                   {false},
                   "[KVRSDK][Ads] Group \"or\" -> False"},
        PacingCase{"NewcomersBlockTheFirstTwoChecks",
                   PlacementDocument(R"({"interstitial_probability":1,
                       "interstitial":{"newcomers_restrictions":{"block_first_impressions":2}}})"),
                   [](PacingRulesTest& t) { t.sessions->lifetime = std::chrono::seconds(60); },
                   {false, false, true},
                   "[KVRSDK][Ads] Newcomers count rule: 3 > 2 -> True"},
        PacingCase{"ProbabilityZeroRefuses", PlacementDocument("{}"), nullptr, {false}, ""},
        PacingCase{"AnUnconfiguredPlacementRefusesWithoutACheck",
                   R"({"ad_remote_config":{"placements":{"game_end_lose":{}}}})",
                   nullptr,
                   {false},
                   "[KVRSDK][Ads] No configuration for placement \"game_end_win\" -> False"},
        PacingCase{"NoPlacementsPass", "{}", nullptr, {true}, "[KVRSDK][Ads] Config.Placements is null -> True"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same empty placement refuses in the table above, so the pass comes from the preference
// alone. The payload holds just the bypass key, and the newcomers count stays at 0.
TEST_F(PacingRulesTest, TheBypassPreferencePassesWithoutCounting) {
  Start(PlacementDocument("{}"));
  engine::PlayerPrefs::SetInt(AdsConfigManager::kRulesBypassEnabledPrefsKey, 1);
  EXPECT_TRUE(Check());
  const auto payload = LastCheck();
  ASSERT_EQ(payload.size(), 1u);
  EXPECT_TRUE(std::get<bool>(*payload.Find("debug_always_pass")));
  EXPECT_EQ(AdsConfigManager::NewcomersIntertstitialCount(), 0);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Restriction rules disabled -> True"));
}

// The name given at registration becomes a payload key, placed after the built-in results. The
// exception is caught inside the check and read as a refusal, although the probability rule
// passed.
TEST_F(PacingRulesTest, AFullCheckReportsEveryRestrictionAndTheGamesThrowingOneCountsAsFalse) {
  Start(PlacementDocument(R"({"interstitial_probability":1})"));
  manager.RegisterCustomInterstitialRestriction(
      "game", [](const std::string&) -> bool { throw std::runtime_error("game check failed"); });
  bool shown = true;
  EXPECT_NO_THROW(shown = Check());
  EXPECT_FALSE(shown);
  const auto payload = LastCheck();
  std::vector<std::string> keys;
  for (const auto& [key, value] : payload.entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"newcomers_result", "frequency_result", "probability_result",
                                            "interstitial_cpm_result", "newcomers_cpm_result", "game", "placement",
                                            "placement_id", "date_time", "show_ad", "funnel_id"}));
  EXPECT_FALSE(std::get<bool>(*payload.Find("game")));
  EXPECT_TRUE(std::get<bool>(*payload.Find("probability_result")));
  EXPECT_EQ(std::get<std::string>(*payload.Find("date_time")), "03/01/2026 12:00:00");
  // The key funnel_id is present with an empty value, whereas mediation is left out entirely when
  // no unit is given.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*payload.Find("funnel_id"))) << "no unit";
  EXPECT_FALSE(payload.Contains("mediation"));
  EXPECT_EQ(AdsConfigManager::NewcomersIntertstitialCount(), 1);
}

TEST_F(PacingRulesTest, ACpmFloorShowsTheAdsAtOrAboveItAndRefusesTheOneBelow) {
  Start(PlacementDocument(
      R"({"interstitial_probability":1,"interstitial":{"impression_restrictions":{"min_cpm_value":2}}})"));
  std::vector<bool> shown;
  std::vector<bool> cpmResults;
  for (const auto& [id, revenue] :
       std::vector<std::pair<std::string, double>>{{"dear", 0.003}, {"at_floor", 0.002}, {"cheap", 0.001}}) {
    const auto unit = LoadedUnit(id, revenue);
    ASSERT_TRUE(unit->IsLoaded());
    shown.push_back(pacing().CheckIfInterstitialAvailableForPlacement(kPlacement, unit.get()));
    cpmResults.push_back(std::get<bool>(*LastCheck().Find("interstitial_cpm_result")));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(cpmResults, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Checking interstitial revenue: min cpm = 2, actual cpm = 1 -> False"));
}

// Retries count from 1, and the first takes the period itself: retry 3 gives 5 + 2 * 5 = 15, retry
// 6 reaches 30, and retry 7 would be 35 but is held at 30.
TEST(RetryRequestTimeoutTest, GrowsByItsIncrementUpToItsMaximum) {
  AdsConfig config;
  config.RewardedAdSlots.emplace().AdSlots.emplace()["rv"].PeriodRefreshSettings =
      AdSlotLayoutData::RefreshSettings{.Period = 5, .PeriodIncrementValue = 5, .PeriodMaxValue = 30};
  std::vector<float> delays;
  for (int retry = 1; retry <= 7; ++retry) delays.push_back(GetRetryRequestTimeout(config, retry, "rv"));
  EXPECT_EQ(delays, (std::vector<float>{5, 10, 15, 20, 25, 30, 30}));
  EXPECT_EQ(GetRetryRequestTimeout(config, 3, "other"), 20) << "a slot without settings takes the global 20 s";
  // A NaN increment yields the maximum and not NaN, so the result is still a usable delay.
  EXPECT_EQ(CalculateRetryRequestTimeout(5, std::numeric_limits<float>::quiet_NaN(), 30, 2), 30);
}

}  // namespace
}  // namespace ads
