/*
 * Checks how the ad record of a remote document becomes an AdsConfig: its defaults, its accepted
 * spellings, its validation errors and the account id carried over from the built-in document. Two
 * tables of JSON fragments drive parameterised tests, which wrap each fragment as the
 * "ad_remote_config" record and run it through a RemoteConfigProcessor. Read cases throw on a
 * rejected document, while validation cases inspect the result themselves because they compare its
 * error text. The account id is tested through HostRemoteConfigProxy and in the asset file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "ads/ads_fixture.h"
#include "ads/api/ads_config.h"
#include "backend/api/remote_config_data_source.h"

namespace ads {
namespace {

using testing::AdsRegistry;
using testing::DocumentRemoteConfig;

// The record of `document`'s "ad_remote_config", read as a fetched document
// is; nullopt when the document has none.
std::optional<AdsConfig> Read(const std::string& document) {
  // A new processor for each call, so no case sees another's result.
  const Calmorren::RemoteConfig::RemoteConfigProcessor processor(AdsRegistry());
  auto result = processor.ProcessConfigs(document, true);
  // A rejected document is thrown, not returned as nullopt, so a case can't mistake a validation
  // error for a missing record; GoogleTest reports the exception as a failure.
  if (result.IsError()) throw std::invalid_argument(*result.ErrorMessage);
  const auto* record = result.Value.Configs.Find(Calmorren::RemoteConfig::ConfigType::Of<AdsConfig>());
  if (record == nullptr || !*record) return std::nullopt;
  // The cast relies on the lookup above, which used AdsConfig's own type as the key. The record is
  // copied because `result` ends with this function.
  return *static_cast<const AdsConfig*>(record->get());
}

// `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. `record` is only the value of "ad_remote_config", not a whole document.
struct ReadCase {
  const char* name;
  const char* record;
  std::function<void(const AdsConfig&)> check;
};

const ReadCase kReadCases[] = {
    {"AnEmptyRecordHoldsEveryDefault", "{}",
     [](const AdsConfig& c) {
       EXPECT_FALSE(c.EnableBanners);
       // Absent collections stay unset and are not empty ones, so code that reads them has to test
       // them before use.
       EXPECT_FALSE(c.Placements);
       EXPECT_FALSE(c.InterstitialAdSlots);
       EXPECT_FALSE(c.RewardedAdSlots);
       EXPECT_EQ(c.RefreshPeriod, 20);
       EXPECT_EQ(c.RefreshPeriodIncrementValue, 0);
       EXPECT_EQ(c.RefreshPeriodMaxValue, 20);
       EXPECT_EQ(c.RewardedVideoPrefetchDelay, 10);
       EXPECT_EQ(c.InterstitialPrefetchDelay, 0);
       EXPECT_EQ(c.BannerCpmFloor, -1);
       EXPECT_EQ(c.InterstitialRequestThrottlingThreshold, -1);
       EXPECT_EQ(c.BannerPosition, BannerPosition::None) << "an absent position is neither top nor bottom";
       EXPECT_TRUE(c.PublisherSignals.InMobi.Client.empty());
     }},
    {"MediationIsNeverReadFromTheDocument", R"({"mediation":"dummy"})",
     [](const AdsConfig& c) { EXPECT_FALSE(c.Mediation()); }},
    {"ABannerPositionByName", R"({"banner_position":"top"})",
     [](const AdsConfig& c) { EXPECT_EQ(c.BannerPosition, BannerPosition::Top); }},
    {"ABannerPositionByNumber", R"({"banner_position":2})",
     [](const AdsConfig& c) { EXPECT_EQ(c.BannerPosition, BannerPosition::Bottom); }},
    {"APlacementWithoutProbabilityNeverPasses", R"({"placements":{"game_end_win":{}}})",
     [](const AdsConfig& c) {
       // Inside a lambda, ASSERT_TRUE returns from the lambda only; that is enough to keep the
       // next line from dereferencing an unset value.
       ASSERT_TRUE(c.Placements);
       const auto& placement = c.Placements->at("game_end_win");
       EXPECT_EQ(placement.InterstitialProbability, 0);
       EXPECT_EQ(placement.BackToBackFrequency, -1);
       EXPECT_FALSE(placement.Restrictions);
     }},
    {"AdUnitExtraKeysKeepTheirJsonType",
     R"({"interstitial_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"max",)"
     R"("android_adunit_id":"a1","sequential_loading_enabled":false,"retry_delay":3}}]}}}})",
     [](const AdsConfig& c) {
       const auto& unit = *c.InterstitialAdSlots->AdSlots->at("main").AdUnits->at(0).AdUnit;
       EXPECT_EQ(unit.AdUnitId(), "a1");
       // Each lookup passes a default that differs from the document's value, so the stored value
       // must have been read: false against true here, and 3 against 0 below.
       EXPECT_FALSE(unit.GetCustomData<bool>("sequential_loading_enabled", true));
       EXPECT_TRUE(unit.GetCustomData<bool>("retry_enabled", true)) << "absent: the default";
       EXPECT_EQ(unit.GetCustomData<int>("retry_delay", 0), 3);
       EXPECT_FALSE(unit.ExtensionData.contains("mediation")) << "named keys are no extra data";
     }},
    {"ARuleKeepsItsDefaultsInsideGroups",
     R"({"placements":{"p":{"interstitial":{"ad_frequency_restrictions":{"operator":"and",)"
     R"("rules":[{"operator":"or","rules":[{"type":"time_based"}]}]}}}}})",
     [](const AdsConfig& c) {
       // The path follows the nesting: the outer "and" holds one group, Groups[0], whose "or"
       // holds one rule, Rules[0]. Only "type" is given there, so the other values are defaults.
       const auto& rule = c.Placements->at("p").Restrictions->FrequencyRestrictions->Groups->at(0).Rules->at(0);
       EXPECT_EQ(rule.Type, "time_based");
       EXPECT_EQ(rule.MinTimeMultiplier, 1);
       EXPECT_TRUE(rule.ResetTimerAfterInterstitial);
       EXPECT_FALSE(rule.MinTimePlacements);
     }},
};

class AdsConfigReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AdsConfigReadTest, Reads) {
  // For the record "{}" this builds {"ad_remote_config":{}}, which has the record but none of its
  // keys.
  const auto config = Read(std::string(R"({"ad_remote_config":)") + GetParam().record + "}");
  ASSERT_TRUE(config);
  GetParam().check(*config);
}

INSTANTIATE_TEST_SUITE_P(Table, AdsConfigReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ValidationCase {
  const char* name;
  const char* record;
  // The document's whole error text; empty: accepted.
  const char* error;
};

// The expected texts are compared whole, with line break and indent. For a repeated unit the slot
// where the repeat is met comes first: "X" in "earlier" and then "later" reads "later" and
// "earlier". Blank ids may repeat, as the last case shows with two in "root".
const ValidationCase kValidationCases[] = {
    {"AUnitInTwoSlotsNamesTheLaterFirst",
     R"({"interstitial_adslots":{"adslots":{"earlier":{"adunits":[{"adunit":{"android_adunit_id":"X"}}]},)"
     R"("later":{"adunits":[{"adunit":{"android_adunit_id":"X"}}]}}}})",
     "AdsConfig validation failed:\n  InterstitialAdSlots: Adunit \"X\" is added to two adslots: \"later\" and "
     "\"earlier\""},
    {"AUnitTwiceInOneSlot",
     R"({"rewarded_video_adslots":{"adslots":{"s":{"adunits":[)"
     R"({"adunit":{"android_adunit_id":"Y"}},{"adunit":{"android_adunit_id":"Y"}}]}}}})",
     "AdsConfig validation failed:\n  RewardedAdSlots: Adunit \"Y\" is added to two adslots: \"s\" and \"s\""},
    {"AParentThatNamesNoSlot", R"({"interstitial_adslots":{"adslots":{"child":{"parent":"gone"}}}})",
     "AdsConfig validation failed:\n  InterstitialAdSlots: Adslot \"child\" has invalid parent \"gone\""},
    {"EmptyIdsAndKnownParentsPass",
     R"({"interstitial_adslots":{"adslots":{"root":{"adunits":[{"adunit":{"android_adunit_id":""}},)"
     R"({"adunit":{"android_adunit_id":""}}]},"child":{"parent":"root"}}}})",
     ""},
};

class AdsConfigValidationTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(AdsConfigValidationTest, Validates) {
  const std::string document = std::string(R"({"ad_remote_config":)") + GetParam().record + "}";
  const Calmorren::RemoteConfig::RemoteConfigProcessor processor(AdsRegistry());
  const auto result = processor.ProcessConfigs(document, true);
  if (std::string(GetParam().error).empty()) {
    // The streamed part is evaluated only when the expectation fails, so the message isn't
    // dereferenced for an accepted document.
    EXPECT_FALSE(result.IsError()) << *result.ErrorMessage;
  } else {
    // Stops the test here when there is no error, before the message is dereferenced.
    ASSERT_TRUE(result.IsError());
    EXPECT_EQ(*result.ErrorMessage, GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AdsConfigValidationTest, ::testing::ValuesIn(kValidationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The built-in account id comes from the built-in document: a document
// without it (or without the whole record) keeps it, one with its own wins.
TEST(AdsConfigBuiltInTest, TheInMobiAccountIdComesFromTheBuiltInDocument) {
  const std::string builtIn = R"({"ad_remote_config":{"mediation_settings":{"inmobi":{"account_id":"built-in"}}}})";
  const auto provider = std::make_shared<DocumentRemoteConfig>(builtIn);
  // One proxy serves both cases, so the second also shows that a remote id replaces the built-in
  // one that was returned before.
  HostRemoteConfigProxy proxy(provider);
  const struct {
    const char* document;
    const char* accountId;
  } cases[] = {{R"({"ad_remote_config":{"enable_banners":true}})", "built-in"},
               {R"({"ad_remote_config":{"mediation_settings":{"inmobi":{"account_id":"remote"}}}})", "remote"}};
  for (const auto& c : cases) {
    provider->Apply(c.document);
    // Fetched again after each Apply, so that the record belongs to the document just put in
    // force.
    const auto config = proxy.AdsConfig();
    ASSERT_TRUE(config) << c.document;
    EXPECT_EQ(config->MediationSettings.InMobi.AccountId, c.accountId) << c.document;
  }
}

TEST(AdsConfigBuiltInTest, TheShippedDocumentHoldsTheAccountId) {
  const auto text = [] {
    // A file that can't be opened gives an empty string here and no error; the checks on the
    // parsed record come later.
    std::ifstream in(std::string(GLIMO_SOURCE_DIR) + "/assets/Resources/RemoteConfig.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const auto config = Read(text);
  ASSERT_TRUE(config);
  const auto& id = config->MediationSettings.InMobi.AccountId;
  // The id is optional, so it is asserted before the two checks dereference it.
  ASSERT_TRUE(id);
  // Only the form is checked, length and alphabet, so the id can be replaced by another of the
  // same form without touching the test.
  EXPECT_EQ(id->size(), 32u);
  EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos) << "32 lower-case hexadecimal digits";
}

}  // namespace
}  // namespace ads
