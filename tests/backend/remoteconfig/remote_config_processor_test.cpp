/*
 * Checks how one JSON document is cut into typed records according to a registry. ProcessConfigs
 * gives either an error text listing the problems or two maps: Configs for the records found in
 * the document and ConfigInfos for those that a url places elsewhere. Tables cover the shapes that
 * count as a pointer and the documents that are rejected. The second argument switches validation
 * of records on; conversion failures and missing required records are reported even when it is
 * false.
 */
#include "backend/remoteconfig/remote_config_processor.h"

#include <gtest/gtest.h>

#include "test_records.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

// The result has two levels: a null pointer means the type has no entry, while a pointer to a null
// record means the entry exists without a value.
const ConfigRecord* Record(const ProcessedConfigs& processed, const ConfigType& type) {
  return processed.Configs.Find(type);
}
// Needs an entry that also holds a record. The cast is unchecked and relies on the entry under T's
// type having been parsed as T.
template <class T>
const T& As(const ProcessedConfigs& processed) {
  const ConfigRecord* record = Record(processed, ConfigType::Of<T>());
  EXPECT_TRUE(record && *record) << ConfigType::Of<T>().ShortName() << " has no record";
  return *static_cast<const T*>(record->get());
}

class RemoteConfigProcessorTest : public ::testing::Test {
 protected:
  RemoteConfigProcessor processor_{MakeRegistry()};
};

TEST_F(RemoteConfigProcessorTest, CutsADocumentIntoItsRecords) {
  const auto result = processor_.ProcessConfigs(R"({
      "lives": {"max_lives": 5, "regeneration_time": 1800},
      "configs": {"localizations": {"url": "https://cdn/l.json"}},
      "appsflyer_att_timeout": 60, "analytics_batching_delay": 15,
      "telemetry": {"url": "https://cdn/t.json", "manifest_url": "https://cdn/t.manifest"}})",
                                                true);
  // The streamed part is evaluated just when the assertion fails, so ErrorMessage is not
  // dereferenced after a success.
  ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
  const ProcessedConfigs& processed = result.Value;
  EXPECT_EQ(As<LivesConfig>(processed).maxLives, 5);
  EXPECT_EQ(As<LivesConfig>(processed).regenerationTime, 1800);
  // Root records all read the whole document.
  EXPECT_EQ(As<AttributionConfig>(processed)._attConsentTimeout, 60);
  EXPECT_EQ(As<AnalyticsRemoteConfig>(processed)._analyticsBatchingDelay, 15);
  // A pointer-shaped node of a ConfigInfo record is the record itself.
  EXPECT_EQ(As<LocalizationConfigInfo>(processed)._url, "https://cdn/l.json");
  EXPECT_FALSE(processed.ConfigInfos.Contains(ConfigType::Of<LocalizationConfigInfo>()));
  // Other records become a ConfigInfo (manifest_url is not kept).
  ASSERT_TRUE(processed.ConfigInfos.Contains(ConfigType::Of<TelemetryConfig>()));
  EXPECT_EQ(processed.ConfigInfos.Find(ConfigType::Of<TelemetryConfig>())->_url, "https://cdn/t.json");
  EXPECT_FALSE(processed.Configs.Contains(ConfigType::Of<TelemetryConfig>()));
  // Missing optional keys are "no value"; records keep registry order.
  ASSERT_TRUE(processed.Configs.Contains(ConfigType::Of<CoinsConfig>()));
  EXPECT_EQ(*Record(processed, ConfigType::Of<CoinsConfig>()), nullptr);
  // TelemetryConfig is missing from this list because it went to ConfigInfos, while CoinsConfig
  // keeps its place although its record is null.
  std::vector<std::string> order;
  for (const auto& [type, record] : processed.Configs) order.push_back(type.ShortName());
  EXPECT_EQ(order, (std::vector<std::string>{"LivesConfig", "CoinsConfig", "LocalizationConfigInfo",
                                             "AdjustRemoteConfig", "AttributionConfig", "AnalyticsRemoteConfig"}));
}

struct ShapeCase {
  const char* name;
  // Raw JSON inserted as the value of the telemetry key.
  const char* telemetry;
  // True when the type should land in ConfigInfos, false when the node should be parsed as the
  // record itself.
  bool external;
};

class ExternalShapeTest : public RemoteConfigProcessorTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ExternalShapeTest, OnlyAUrlWithAtMostAManifestUrlPointsElsewhere) {
  const std::string document =
      std::string(R"({"configs":{"localizations":{"url":"u"}},"telemetry":)") + GetParam().telemetry + "}";
  const auto result = processor_.ProcessConfigs(document, false);
  ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
  EXPECT_EQ(result.Value.ConfigInfos.Contains(ConfigType::Of<TelemetryConfig>()), GetParam().external);
  // Comparing the two booleans for inequality checks that the type is in exactly one of the maps.
  EXPECT_NE(result.Value.Configs.Contains(ConfigType::Of<TelemetryConfig>()), GetParam().external);
}

// A url makes a pointer when it stands alone or beside manifest_url. One more member, such as
// enabled, turns the node into an ordinary record, and the url inside it is then no error.
INSTANTIATE_TEST_SUITE_P(Table, ExternalShapeTest,
                         ::testing::Values(ShapeCase{"UrlOnly", R"({"url":"a"})", true},
                                           ShapeCase{"UrlAndManifest", R"({"url":"a","manifest_url":"m"})", true},
                                           ShapeCase{"UrlAndAnother", R"({"url":"a","enabled":true})", false},
                                           ShapeCase{"ThreeMembers", R"({"url":"a","manifest_url":"m","enabled":true})",
                                                     false},
                                           ShapeCase{"Record", R"({"enabled":true,"activation_rate":0.5})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
  const char* name;
  std::string document;
  bool validate;
  // One line ending in "*" is matched as a prefix.
  std::vector<std::string> lines;
};

class RejectedDocumentTest : public RemoteConfigProcessorTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedDocumentTest, ListsEveryProblemInRegistryOrder) {
  const auto result = processor_.ProcessConfigs(GetParam().document, GetParam().validate);
  ASSERT_TRUE(result.IsError());
  std::string expected;
  // Joins the lines with a newline between them and none at the end, so the whole message must
  // match, including the order of the problems.
  for (const auto& line : GetParam().lines) expected += (expected.empty() ? "" : "\n") + line;
  // The prefix form applies when the star ends a single expected line; in a longer list a star
  // would be compared literally. The substr call removes the star before the comparison.
  if (GetParam().lines.size() == 1 && GetParam().lines[0].ends_with("*")) {
    EXPECT_TRUE(result.ErrorMessage->starts_with(GetParam().lines[0].substr(0, GetParam().lines[0].size() - 1)))
        << *result.ErrorMessage;
  } else {
    EXPECT_EQ(*result.ErrorMessage, expected);
  }
}

const std::string kLivesName = ConfigType::Of<LivesConfig>().FullName();
// A missing required record is worded as a validation failure, although the rows using this text
// pass false for validate.
const std::string kMissingLocalizations =
    "LocalizationConfigInfo validation failed: LocalizationConfigInfo is null (must be not null).";

// Broken and empty text stop at parsing and give one line. The nested row holds 300 arrays, beyond
// the limit of 256 levels, and is refused although its brackets match. A configs value of 7 cannot
// contain localizations, so that record counts as missing. ThreeProblems shows that processing
// goes on after a failure: an array for lives, no localizations and a string timeout give three
// lines, with the missing record in the middle because registry order decides.
INSTANTIATE_TEST_SUITE_P(
    Table, RejectedDocumentTest,
    ::testing::Values(
        RejectedCase{"NotJson", "{\"lives\":", true, {"JToken deserialization failed: *"}},
        RejectedCase{"EmptyText", "", false, {"JToken deserialization failed: *"}},
        RejectedCase{"NumberBeyondEveryType", R"({"lives":7e999999})", true, {"JToken deserialization failed: *"}},
        RejectedCase{"NestedDeeperThanAnyReaderWalks",
                     R"({"configs":{"localizations":{"url":"u"}},"notes":)" + std::string(300, '[') +
                         std::string(300, ']') + "}",
                     false,
                     {"JToken deserialization failed: the document nests deeper than 256 levels"}},
        RejectedCase{"MissingRequired", R"({"lives":{"max_lives":5}})", false, {kMissingLocalizations}},
        RejectedCase{"RequiredUnderANonObject", R"({"configs":7})", false, {kMissingLocalizations}},
        RejectedCase{"ConversionFailure",
                     R"({"configs":{"localizations":{"url":"u"}},"lives":{"max_lives":"five"}})",
                     false,
                     {kLivesName + " deserialization failed: max_lives: expected an integer, found JSON string"}},
        RejectedCase{"FailedValidation",
                     R"({"configs":{"localizations":{"url":"u"},"adjust_config":{"android_token_remap":{"a":"b"}}}})",
                     true,
                     {"AdjustRemoteConfig validation failed:\n  IosTokenRemap is null or empty"}},
        RejectedCase{
            "ThreeProblems",
            R"({"lives":[1],"appsflyer_att_timeout":"x"})",
            false,
            {kLivesName + " deserialization failed: expected an object, found JSON array", kMissingLocalizations,
             ConfigType::Of<AttributionConfig>().FullName() +
                 " deserialization failed: appsflyer_att_timeout: expected an integer, found JSON string"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigProcessorTest, StoresARecordThatWouldFailValidationWhenNotValidating) {
  // The same document as in the FailedValidation row, which is rejected with true. With false the
  // record is converted and kept although IosTokenRemap is empty.
  const auto result = processor_.ProcessConfigs(
      R"({"configs":{"localizations":{"url":"u"},"adjust_config":{"android_token_remap":{"a":"b"}}}})", false);
  ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
  EXPECT_TRUE(*result.Value.Configs.Find(ConfigType::Of<AdjustRemoteConfig>()));
}

TEST_F(RemoteConfigProcessorTest, AJsonNullLeavesTheTypeOutWhileAMissingKeyIsNoValue) {
  // An explicit null for lives leaves no entry in Configs, while the absent coins key leaves an
  // entry with a null record. Code reading the result has to tell the two apart, and neither is an
  // error for an optional type.
  const auto result = processor_.ProcessConfigs(R"({"configs":{"localizations":{"url":"u"}},"lives":null})", true);
  ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
  EXPECT_FALSE(result.Value.Configs.Contains(ConfigType::Of<LivesConfig>()));
  EXPECT_TRUE(result.Value.Configs.Contains(ConfigType::Of<CoinsConfig>()));
}

TEST(RemoteConfigRegistryTest, ASecondRegistrationReplacesTheFirstInPlace) {
  RemoteConfigRegistry registry;
  registry.Register<LivesConfig>("lives");
  registry.Register<CoinsConfig>("coins");
  // The second registration takes over the key and the required flag but stays at index 0, ahead
  // of coins. The position matters because records and error lines follow registry order.
  registry.Register<LivesConfig>("configs.lives", true);
  ASSERT_EQ(registry.ConfigDefinitions().size(), 2u);
  EXPECT_EQ(registry.ConfigDefinitions()[0].Key(), "configs.lives");
  EXPECT_TRUE(registry.ConfigDefinitions()[0].IsRequired());
  EXPECT_EQ(registry.Find(ConfigType::Of<UnregisteredConfig>()), nullptr);
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
