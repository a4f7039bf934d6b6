/*
 * Checks the game's config records from text to use: their JSON form, the keys they are registered
 * under, the built-in assets, and the choice between an asset's record and the remote one. A
 * provider takes a fetched document in two calls, HandleFetchedConfig and then ApplyFetchedConfig,
 * and readers load from it afterwards. The large table edits one member of the shipped document at
 * a time and expects the edit to be refused with the earlier record left in place. The last
 * fixture points the process-wide assets path at a temporary folder to load broken and absent
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/api/coins_config.h"
#include "app/api/coins_for_wins_config.h"
#include "app/api/first_level_tutorial_config.h"
#include "app/api/game_end_flow.h"
#include "app/api/level_chests_config.h"
#include "app/api/lives_config.h"
#include "app/api/mechanics.h"
#include "app/api/menu_sequences_config.h"
#include "app/api/portrait_sprites.h"
#include "app/api/power_ups_config.h"
#include "app/api/score_and_combo_config.h"
#include "app/api/settings_config.h"
#include "app/api/tutorial_config.h"
#include "app/configs_holder_scriptable_object.h"
#include "app/overridable_remote_config.h"
#include "app_config_fixture.h"
#include "backend/attribution/attribution_records.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/application.h"
#include "foundation/json_serializer.h"
#include "foundation/resource_text.h"
#include "meta/api/chapter_set_config.h"

namespace app {
namespace {

using Calmorren::Serialization::JsonSerializer;

template <class T>
std::string RoundTrip(const std::string& text) {
  // Parses the text into a T and writes it back unindented. The parsed value is dereferenced
  // unchecked, so the text must be valid for T.
  const JsonSerializer serializer;
  return serializer.ToText(*serializer.FromText<T>(text), false);
}

// The std::function hides the record type, so one array can hold a round trip for each type.
struct RecordCase {
  const char* record;
  std::function<std::string(const std::string&)> roundTrip;
  std::string json;
};

// The comparison is of whole strings, so it covers member order and number format as well as
// names: 0.0 must not come back as 0. For that reason the texts spell out empty and zero members
// too, such as "attributes":{} and "amount":0. A new member in a record has to be added here in
// the place where it is written.
TEST(GameConfigRecords, RoundTripWithTheirJsonNames) {
  const RecordCase cases[] = {
      {"SettingsConfig", RoundTrip<SettingsConfig>,
       R"({"level_win_sound":true,"level_lose_sound":false,"sounds_enabled":true,"music_enabled":false,)"
       R"("haptic_undo":true,"haptic_shuffle":false,"haptic_magic_match":true,"haptic_enabled":false,)"
       R"("how_to_play_enabled":true})"},
      {"TutorialConfig", RoundTrip<TutorialConfig>, R"({"enable_game_tutorial":true})"},
      {"Mechanics", RoundTrip<Mechanics>, R"({"enable_ftue_tutorial":true})"},
      {"ScoreAndComboConfig", RoundTrip<ScoreAndComboConfig>, R"({"base_score":100,"combo_factor":2,"max_score":9})"},
      {"CoinsConfig", RoundTrip<CoinsConfig>, R"({"start_coins":200})"},
      {"CoinsForWinsConfig", RoundTrip<CoinsForWinsConfig>,
       R"({"schema":[{"from":1,"to":10,"multiplier":2,"reward":[{"id":0,"reward_type":"coins","attributes":{},)"
       R"("type":"","quantity":10,"amount":0,"content":[]}]}]})"},
      {"GameEndFlow", RoundTrip<GameEndFlow>,
       R"({"lose_flow_steps":2,"enable_try_again":true,"reward_multiplier":{"enabled":true,"multiplier_value":1.5,)"
       R"("multiplier_from_level":4},"play_on":{"moves":5,"rows_cleared":1,"price_coins":900,"price_multiplier":1.5}})"},
      {"LivesConfig", RoundTrip<LivesConfig>,
       R"({"max_lives":5,"onboarding_infinite_lives_duration":1800,"price_coins":900,"regeneration_time":1800,)"
       R"("enable_rewarded_purchase":true,"amount_for_rewarded":1})"},
      {"LevelChestsConfig", RoundTrip<LevelChestsConfig>,
       R"({"enable":true,"chests":[{"levels_milestones":[5,10],"reward":{"id":3,"reward_type":"chest",)"
       R"("attributes":{"n":[1],"skin":"gold"},"type":"t","quantity":1,"amount":2,"content":[{"id":0,)"
       R"("reward_type":"coins","attributes":{},"type":"","quantity":50,"amount":0,"content":[]}]}}],)"
       R"("chest_for_all_next_levels":{"levels_iterations":20,"reward":{"id":0,"reward_type":"chest",)"
       R"("attributes":{},"type":"","quantity":1,"amount":0,"content":[]}}})"},
      {"MenuSequencesConfig", RoundTrip<MenuSequencesConfig>,
       R"({"priorities":{"level_win_coins":1,"level_progress":2,"offers":3,"tutorial_level_preview":4}})"},
      {"PortraitSprites", RoundTrip<PortraitSprites>,
       R"({"all_portraits":[{"id":"PortraitDefault","portrait":"Portraits/PortraitDefault"}]})"},
      {"PowerUpsConfig", RoundTrip<PowerUpsConfig>,
       R"({"PowerUps":[{"PowerUpType":2,"StartFree":true,"StartAmount":2,"StartSoftMoneyCost":100,"UnlockAtLevel":7}]})"},
      {"FirstLevelTutorialConfig", RoundTrip<FirstLevelTutorialConfigScriptableObject>,
       R"({"steps":[{"BottleIndex":2,"MessageText":"Tap","MessagePosition":{"x":0.0,"y":-300.0}}]})"},
  };
  // The record's name is streamed into the failure, since all cases share this one line.
  for (const auto& c : cases) EXPECT_EQ(c.roundTrip(c.json), c.json) << c.record;
}

TEST(GameConfigRecords, RegisteringATypeTwiceKeepsTheLaterKey) {
  Calmorren::RemoteConfig::RemoteConfigRegistry registry;
  registry.Register<LivesConfig>("old_lives");
  registry.Register<CoinsConfig>("coins");
  LivesConfigRegistrar::RegisterRemoteConfig(registry);
  // Three registrations leave two definitions, because LivesConfig was registered twice: its key
  // goes from "old_lives" to "lives" and no second entry is added.
  ASSERT_EQ(registry.ConfigDefinitions().size(), 2u);
  const auto* lives = registry.Find(Calmorren::RemoteConfig::ConfigType::Of<LivesConfig>());
  ASSERT_NE(lives, nullptr);
  EXPECT_EQ(lives->Key(), "lives");
}

TEST(GameConfigRecords, EveryRegistrarBindsItsKey) {
  Calmorren::RemoteConfig::RemoteConfigRegistry registry;
  RegisterGameRemoteConfigs(registry);
  using Calmorren::RemoteConfig::ConfigType;
  const std::pair<ConfigType, const char*> expected[] = {
      {ConfigType::Of<LevelChestsConfig>(), "configs.level_chests_config"},
      {ConfigType::Of<CoinsConfig>(), "coins"},
      {ConfigType::Of<CoinsForWinsConfig>(), "coins_for_wins"},
      {ConfigType::Of<GameEndFlow>(), "game_end_flow"},
      {ConfigType::Of<LivesConfig>(), "lives"},
      {ConfigType::Of<Mechanics>(), "mechanics"},
      {ConfigType::Of<ScoreAndComboConfig>(), "configs.score"},
      {ConfigType::Of<SettingsConfig>(), "config.settings"},
      {ConfigType::Of<TutorialConfig>(), "tutorial"},
      {ConfigType::Of<meta::ChapterSetConfig>(), "configs.chapter_set"},
  };
  // Equal sizes rule out a registration that the table does not list, while the loop below finds
  // one that is absent or bound to another key. A newly registered record therefore needs a row
  // here.
  ASSERT_EQ(registry.ConfigDefinitions().size(), std::size(expected));
  for (const auto& [type, key] : expected) {
    const auto* definition = registry.Find(type);
    ASSERT_NE(definition, nullptr) << key;
    EXPECT_EQ(definition->Key(), key);
    // None of the records is required.
    EXPECT_FALSE(definition->IsRequired()) << key;
  }
}

TEST(GameConfigRecords, ShippedAssetsLoadWithTheSandboxPowerUps) {
  // The capture starts before the assets are loaded, so that an error logged during loading is
  // counted.
  engine::LogCapture log;
  const auto holder = ConfigsHolderScriptableObject::LoadBuiltIn();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  ASSERT_TRUE(holder.PowerUpsConfigScriptableObject->UseLocalConfig);
  const auto powerUps = holder.PowerUpsConfigScriptableObject->Load().Result;
  ASSERT_TRUE(powerUps);
  // Indexed by the power-up type's numeric value, which the loop also requires to equal the
  // position in the list: type 0 costs 50, type 1 costs 80 and type 2 costs 100.
  const int prices[] = {50, 80, 100};
  ASSERT_EQ(powerUps->PowerUps.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(powerUps->PowerUps[i].PowerUpType), i);
    EXPECT_EQ(powerUps->PowerUps[i].StartAmount, 2);
    EXPECT_EQ(powerUps->PowerUps[i].StartSoftMoneyCost, prices[i]);
    EXPECT_EQ(powerUps->PowerUps[i].UnlockAtLevel, 1);
  }
  EXPECT_EQ(
      PortraitSpritesExtensions::GetPortrait(*holder.PortraitSpritesScriptableObject->Load().Result, "PortraitDefault"),
      "Portraits/PortraitDefault");
  // The lookup respects case and gives no value for an unknown id; it does not fall back to the
  // default portrait.
  EXPECT_EQ(
      PortraitSpritesExtensions::GetPortrait(*holder.PortraitSpritesScriptableObject->Load().Result, "portraitdefault"),
      std::nullopt);
  // The level-reached attribution list is always the asset's own.
  ASSERT_TRUE(holder.LevelReachedAnalyticsConfig);
  // Level 5 has an event and level 6 has none, so the lookup needs an exact level and does not
  // carry the last event forward.
  const auto reached = holder.LevelReachedAnalyticsConfig->GetLevelReachedEvent(5);
  ASSERT_TRUE(reached);
  EXPECT_EQ(reached->EventName, "level_reached_05");
  EXPECT_FALSE(reached->AdjustToken.empty());
  EXPECT_FALSE(holder.LevelReachedAnalyticsConfig->GetLevelReachedEvent(6));
}

// The fixture base supplies MakeProvider, the registry and the log capture used below.
class OverridableConfigTest : public ::testing::Test, protected testing::AppConfigFixture {};

TEST_F(OverridableConfigTest, LocalSwitchKeepsTheAssetRecordAfterAnApply) {
  auto provider = MakeProvider();
  // Both assets hold 7 lives and differ only in the local switch, so the number read tells where
  // it came from: 7 is the asset, 5 the shipped document and 9 the fetched one.
  const auto local = std::make_shared<ScriptableObjectOverridableDataSource<LivesConfig>>(LivesConfig{7}, true);
  const auto remote = std::make_shared<ScriptableObjectOverridableDataSource<LivesConfig>>(LivesConfig{7}, false);
  const auto localSource = MakeOverridableConfigSource(local, provider);
  const auto remoteSource = MakeOverridableConfigSource(remote, provider);
  EXPECT_EQ(remoteSource->Load().Result->maxLives, 5);  // the shipped document

  // Both sources were made before this document arrived. That the remote one then reads 9 shows
  // that Load asks the provider anew each time and does not keep the record from its first
  // reading.
  provider->HandleFetchedConfig(R"({"lives":{"max_lives":9,"regeneration_time":600}})");
  provider->ApplyFetchedConfig();
  EXPECT_EQ(localSource->Load().Result->maxLives, 7);
  EXPECT_EQ(remoteSource->Load().Result->maxLives, 9);
}

TEST_F(OverridableConfigTest, ShippedDocumentCarriesEveryRemoteRecord) {
  auto provider = MakeProvider();
  const auto holder = ConfigsHolderScriptableObject::LoadBuiltIn();
  EXPECT_EQ(MakeOverridableConfigSource(holder.GameEndFlowConfig, provider)->Load().Result->playOn.priceCoins, 900);
  EXPECT_EQ(MakeOverridableConfigSource(holder.CoinsConfigScriptableObject, provider)->Load().Result->startCoins, 200);
  EXPECT_TRUE(MakeOverridableConfigSource(holder.SettingsConfig, provider)->Load().Result->hapticEnabled);
  // This source is read directly and has no fallback record, so the value can only have come from
  // the provider.
  Calmorren::RemoteConfig::RemoteConfigDataSource<ScoreAndComboConfig> scoreSource(provider, std::nullopt);
  EXPECT_EQ(scoreSource.Load().Result->maxScore, 10000);
  EXPECT_EQ(
      MakeOverridableConfigSource(holder.LevelChestsConfigScriptableObject, provider)->Load().Result->chests.size(),
      3u);
}

TEST_F(OverridableConfigTest, ShippedDocumentMapsTheAttributionEvents) {
  // The attribution record is added to the registry before the provider is made, so the provider
  // is created with that record already known.
  Calmorren::Attribution::AttributionRecordsRegistrar::RegisterRemoteConfig(*registry_);
  auto provider = MakeProvider();
  Calmorren::RemoteConfig::RemoteConfigDataSource<Calmorren::Attribution::AdjustRemoteConfig> source(provider,
                                                                                                     std::nullopt);
  const auto config = source.Load().Result;
  ASSERT_TRUE(config);
  // Validate reports into the object passed to it, so the outcome is read from there and not from
  // a return value.
  Calmorren::Validation::ValidationResult validation;
  config->Validate(validation);
  EXPECT_FALSE(validation.IsError());
  const auto tokens = Calmorren::Attribution::AdjustRemoteConfigExtensions::GetEventTokenMap(config);
  ASSERT_TRUE(tokens);
  for (const char* event : {"Game_Start", "Game_End", "iap_purchase"}) EXPECT_TRUE(tokens->contains(event)) << event;
}

// The record a reader of T gets, as text.
template <class T>
std::string InForce(const std::shared_ptr<Calmorren::RemoteConfig::RemoteConfigProvider>& provider) {
  // No fallback is given, so a record the provider lacks shows as "none" instead of turning into a
  // default. Writing the record out as text lets the test compare all its written members at once,
  // whatever its type.
  const auto record = Calmorren::RemoteConfig::RemoteConfigDataSource<T>(provider, std::nullopt).Load().Result;
  return record ? JsonSerializer().ToText(*record, false) : "none";
}

struct OutOfRangeCase {
  const char* name;
  // An edit of the shipped document: the member at the pointer set, or
  // removed when no value is given.
  const char* pointer;
  std::optional<nlohmann::ordered_json> value;
  // Only the beginning of the expected line has to be given. Some cases stop at "outside 0 to" and
  // leave the upper limit unchecked.
  const char* error;
  // Reads the record that the edit touches, so the test can compare it before and after without
  // knowing its type.
  std::function<std::string(const std::shared_ptr<Calmorren::RemoteConfig::RemoteConfigProvider>&)> inForce;
};

// GoogleTest finds this overload by the argument's type and prints the case's name; otherwise a
// failure would show the struct's raw bytes.
void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }

// Combines the provider fixture with a parameter, so each row of the table runs as a test with a
// fixture of its own.
class OutOfRangeRecordTest : public OverridableConfigTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeRecordTest, IsRefusedWithOneErrorNamingKeyAndMemberAndTheRecordInForceStays) {
  const auto& c = GetParam();
  auto provider = MakeProvider();
  const auto shipped = nlohmann::ordered_json::parse(*Calmorren::Data::LoadResourceText("RemoteConfig"));
  // The shipped document itself passes as a fetched one.
  provider->HandleFetchedConfig(shipped.dump());
  provider->ApplyFetchedConfig();
  // Applying the unedited document without an error gives the baseline: a later error can only
  // come from the edit. The messages are printed because the count alone would not say what went
  // wrong.
  ASSERT_EQ(log_.Count(engine::LogType::Error), 0u) << ::testing::PrintToString(log_.Messages());
  // Taken after the first apply, so it is the fetched record, already in force, that must survive
  // the refusal.
  const std::string before = c.inForce(provider);

  auto edited = shipped;
  const nlohmann::ordered_json::json_pointer at(c.pointer);
  if (c.value) {
    // The pointer addresses nested members and array items alike: "/coins_for_wins/schema/0/to"
    // reaches the first range's upper end.
    edited[at] = *c.value;
  } else {
    // Erasing has to go through the parent: for "/lives/regeneration_time" that is "/lives", from
    // which the key "regeneration_time" is removed.
    edited[at.parent_pointer()].erase(at.back());
  }
  provider->HandleFetchedConfig(edited.dump());
  provider->ApplyFetchedConfig();

  const auto errors = log_.Messages(engine::LogType::Error);
  // Handling and applying the document must together log exactly one error, so the same fault may
  // not be reported by both calls.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("Fetched config validation failed: "), std::string::npos) << errors[0];
  // The reason stands on a line of its own, indented by two spaces, below the general message.
  // Looking for the line break as well makes sure that the expected text starts that line, key
  // first.
  EXPECT_NE(errors[0].find(std::string("\n  ") + c.error), std::string::npos) << errors[0];
  EXPECT_EQ(c.inForce(provider), before);
}

// The largest int, which the expected messages spell out as 2147483647.
constexpr int kIntMax = std::numeric_limits<int>::max();

// Each row gives a test name, the member to edit, its new value, the expected error and the reader
// for the record. An absent regeneration_time expects the same message as a zero one, because a
// missing number is read as 0. The paths in the messages count array items from 0, like the
// pointers. An empty chests list is an error only while the feature is enabled, and the level pack
// row replaces the whole array so that its bad entry is levels[0]. GoogleTest requires the names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRangeRecordTest,
    ::testing::Values(
        OutOfRangeCase{"regeneration_time_0", "/lives/regeneration_time", 0,
                       "lives: regeneration_time is 0, below 1", InForce<LivesConfig>},
        OutOfRangeCase{"regeneration_time_missing", "/lives/regeneration_time", std::nullopt,
                       "lives: regeneration_time is 0, below 1", InForce<LivesConfig>},
        OutOfRangeCase{"regeneration_time_negative", "/lives/regeneration_time", -60,
                       "lives: regeneration_time is -60, below 1", InForce<LivesConfig>},
        OutOfRangeCase{"lives_cap_0", "/lives/max_lives", 0, "lives: max_lives is 0, outside 1 to 1000000",
                       InForce<LivesConfig>},
        OutOfRangeCase{"lives_cap_negative", "/lives/max_lives", -5, "lives: max_lives is -5, outside 1 to 1000000",
                       InForce<LivesConfig>},
        OutOfRangeCase{"lives_cap_int_max", "/lives/max_lives", kIntMax,
                       "lives: max_lives is 2147483647, outside 1 to 1000000", InForce<LivesConfig>},
        OutOfRangeCase{"lives_price_negative", "/lives/price_coins", -900, "lives: price_coins is -900, below 0",
                       InForce<LivesConfig>},
        OutOfRangeCase{"lives_for_a_video_int_max", "/lives/amount_for_rewarded", kIntMax,
                       "lives: amount_for_rewarded is 2147483647, outside 0 to 1000000", InForce<LivesConfig>},
        OutOfRangeCase{"start_coins_negative", "/coins/start_coins", -200, "coins: start_coins is -200, below 0",
                       InForce<CoinsConfig>},
        OutOfRangeCase{"win_coins_int_max", "/coins_for_wins/schema/0/reward/0/quantity", kIntMax,
                       "coins_for_wins.schema[0].reward[0]: quantity is 2147483647, outside 0 to 1000000",
                       InForce<CoinsForWinsConfig>},
        OutOfRangeCase{"win_coins_negative", "/coins_for_wins/schema/1/reward/0/quantity", -20,
                       "coins_for_wins.schema[1].reward[0]: quantity is -20, outside 0 to 1000000",
                       InForce<CoinsForWinsConfig>},
        OutOfRangeCase{"win_range_backwards", "/coins_for_wins/schema/0/to", 0,
                       "coins_for_wins.schema[0]: to is 0, below 1", InForce<CoinsForWinsConfig>},
        OutOfRangeCase{"revive_price_negative", "/game_end_flow/play_on/price_coins", -900,
                       "game_end_flow.play_on: price_coins is -900, below 0", InForce<GameEndFlow>},
        OutOfRangeCase{"revive_price_multiplier_negative", "/game_end_flow/play_on/price_multiplier", -1.5,
                       "game_end_flow.play_on: price_multiplier is -1.5, outside 0 to", InForce<GameEndFlow>},
        OutOfRangeCase{"win_multiplier_negative", "/game_end_flow/reward_multiplier/multiplier_value", -2,
                       "game_end_flow.reward_multiplier: multiplier_value is -2, outside 0 to", InForce<GameEndFlow>},
        OutOfRangeCase{"lose_flow_unknown", "/game_end_flow/lose_flow_steps", 7,
                       "game_end_flow: lose_flow_steps is 7, outside 0 to 2", InForce<GameEndFlow>},
        OutOfRangeCase{"chest_content_int_max", "/configs/level_chests_config/chests/0/reward/content/0/quantity",
                       kIntMax,
                       "configs.level_chests_config.chests[0].reward.content[0]: quantity is 2147483647, outside 0 "
                       "to 1000000",
                       InForce<LevelChestsConfig>},
        OutOfRangeCase{"chest_milestone_0", "/configs/level_chests_config/chests/1/levels_milestones/0", 0,
                       "configs.level_chests_config.chests[1]: levels_milestones[0] is 0, below 1",
                       InForce<LevelChestsConfig>},
        OutOfRangeCase{"chests_without_milestones", "/configs/level_chests_config/chests",
                       nlohmann::ordered_json::array(),
                       "configs.level_chests_config: chests lists no milestone while enabled",
                       InForce<LevelChestsConfig>},
        OutOfRangeCase{"chest_every_0_levels", "/configs/level_chests_config/chest_for_all_next_levels/levels_iterations",
                       0,
                       "configs.level_chests_config.chest_for_all_next_levels: levels_iterations is 0, below 1",
                       InForce<LevelChestsConfig>},
        OutOfRangeCase{"score_negative", "/configs/score/max_score", -1, "configs.score: max_score is -1, below 0",
                       InForce<ScoreAndComboConfig>},
        OutOfRangeCase{"level_pack_from_0", "/configs/chapter_set/levels",
                       nlohmann::ordered_json::parse(R"([{"from":0,"to":5,"sha256":"","file":""}])"),
                       "configs.chapter_set.levels[0]: from is 0, below 1", InForce<meta::ChapterSetConfig>},
        OutOfRangeCase{"chapter_levels_negative", "/configs/chapter_set/chapters/0/levels_number", -150,
                       "configs.chapter_set.chapters[0]: levels_number is -150, below 0",
                       InForce<meta::ChapterSetConfig>}),
    [](const auto& info) { return std::string(info.param.name); });

// A document without "game_end_flow": readers get the asset's record.
class MissingRecordTest : public ::testing::Test, protected testing::AppConfigFixture {
 protected:
  // Replaces the fixture's usual document with one that holds nothing but the coins record.
  MissingRecordTest() : AppConfigFixture(R"({"coins":{"start_coins":1}})") {}
};

TEST_F(MissingRecordTest, RemoteRecordFallsBackToTheAsset) {
  auto provider = MakeProvider();
  GameEndFlow asset;
  asset.playOn.priceCoins = 123;
  // The switch is false, so the remote record would be preferred. With none in the document, the
  // asset's price of 123 comes through.
  const auto holder = std::make_shared<ScriptableObjectOverridableDataSource<GameEndFlow>>(asset, false);
  const auto result = MakeOverridableConfigSource(holder, provider)->Load();
  ASSERT_TRUE(result.Result);
  EXPECT_EQ(result.Result->playOn.priceCoins, 123);
}

class ConfigAssetFileTest : public ::testing::Test {
 protected:
  // The current path is saved in the initialiser list, before the body redirects it. It has to be
  // put back in the destructor because the setting is static and later tests in the same process
  // load the shipped assets through it.
  ConfigAssetFileTest() : shipped_(engine::Application::AssetsPath()) {
    engine::Application::SetAssetsPath(folder_.path() / "assets");
  }
  ~ConfigAssetFileTest() override { engine::Application::SetAssetsPath(shipped_); }
  // Writes the text as it stands, so a test can also store a malformed asset.
  void Put(const std::string& name, std::string_view text) const {
    const auto path = folder_.path() / "assets" / "Resources" / "Configs" / (name + ".json");
    // The temporary folder starts without this tree, so the directories have to exist before the
    // file is written.
    std::filesystem::create_directories(path.parent_path());
    engine::WriteFileAtomically(path, text);
  }

  // Declared first and so destroyed last, after the destructor body has already pointed the assets
  // path away from it.
  engine::testing::ScopedDataFolder folder_;
  std::filesystem::path shipped_;
  engine::LogCapture log_;
};

TEST_F(ConfigAssetFileTest, AWrongTypeInOneRecordNamesTheAssetAndOthersStillLoad) {
  // Valid JSON with a string where a number belongs: the failure is in reading the record, not in
  // parsing the file.
  Put("LivesConfigScriptableObject", R"({"UseLocalConfig": true, "Data": {"max_lives": "five"}})");
  Put("CoinsConfigScriptableObject", R"({"UseLocalConfig": true, "Data": {"start_coins": 10}})");
  // Only two asset files exist in the folder, so this one load meets a malformed asset, a good one
  // and several missing ones, and must get through them all.
  const auto holder = ConfigsHolderScriptableObject::LoadBuiltIn();
  // A malformed config asset still yields its holder object, only without a record. The
  // level-reached list differs: when its file is missing the pointer itself is null, so code that
  // uses it has to check the pointer first.
  EXPECT_FALSE(holder.LivesConfigScriptableObject->Record());
  EXPECT_TRUE(log_.Contains("Config asset \"Configs/LivesConfigScriptableObject\" is malformed"));
  EXPECT_TRUE(log_.Contains("Config asset \"Configs/TutorialConfigScriptableObject\" is missing"));
  EXPECT_FALSE(holder.LevelReachedAnalyticsConfig);
  EXPECT_TRUE(log_.Contains("Config asset \"Configs/LevelReachedAnalyticsConfig\" is missing"));
  // The record is checked before it is dereferenced. Its presence shows that the malformed lives
  // asset did not stop the coins asset from loading.
  ASSERT_TRUE(holder.CoinsConfigScriptableObject->Record());
  EXPECT_EQ(holder.CoinsConfigScriptableObject->Record()->startCoins, 10);
  EXPECT_TRUE(holder.CoinsConfigScriptableObject->UseLocalConfig);
}

}  // namespace
}  // namespace app
