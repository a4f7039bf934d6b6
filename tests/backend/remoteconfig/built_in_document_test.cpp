#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/api/remote_config_data_source.h"
#include "backend/remoteconfig/remote_config_composer.h"
#include "backend/remoteconfig/remote_config_processor.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/resource_text.h"

namespace Calmorren::RemoteConfig {

// Where "configs.localizations" sits in the key table below: its record is
// itself a pointer to the localisation files.
constexpr int kLocalizations = 10;
struct NoBase {};

// The JSON node of one registered key, whatever its layout.
template <int N>
struct Section : std::conditional_t<N == kLocalizations, ConfigInfo, NoBase> {
  Serialization::Json node;
};

}  // namespace Calmorren::RemoteConfig

template <int N>
struct Calmorren::Serialization::JsonCodec<Calmorren::RemoteConfig::Section<N>> {
  static void Read(const Json& json, Calmorren::RemoteConfig::Section<N>& out) { out.node = json; }
};

namespace Calmorren::RemoteConfig {
namespace {

struct KeyCase {
  const char* key;
  std::vector<const char*> members;
};

// Every key the game and its SDK read, with the members their readers name.
const std::vector<KeyCase> kKeys = {
    {"config.settings",
     {"level_win_sound", "level_lose_sound", "sounds_enabled", "music_enabled", "haptic_undo", "haptic_shuffle",
      "haptic_magic_match", "haptic_enabled", "how_to_play_enabled"}},
    {"tutorial", {"enable_game_tutorial"}},
    {"mechanics", {"enable_ftue_tutorial"}},
    {"game_end_flow", {"lose_flow_steps", "enable_try_again", "reward_multiplier", "play_on"}},
    {"lives",
     {"max_lives", "onboarding_infinite_lives_duration", "price_coins", "regeneration_time", "enable_rewarded_purchase",
      "amount_for_rewarded"}},
    {"coins", {"start_coins"}},
    {"coins_for_wins", {"schema"}},
    {"configs.level_chests_config", {"enable", "chests", "chest_for_all_next_levels"}},
    {"configs.score", {"base_score", "combo_factor", "max_score"}},
    {"configs.chapter_set", {"id", "levels", "chapters"}},
    {"configs.localizations", {"url"}},
    {"debug", {"enabled"}},
    {"firebase_config", {}},
    {"telemetry", {"enabled", "low_end_devices_enabled", "activation_rate", "enabled_metrics"}},
    {"popups", {"order", "triggers"}},
    {"",
     {"analytics_batching_startup_duration", "analytics_batching_delay", "analytics_batching_delay_startup",
      "appsflyer_att_timeout", "should_show_push_preemptive_popup"}},
};

template <std::size_t... I>
std::shared_ptr<RemoteConfigRegistry> RegistryOfAllKeys(std::index_sequence<I...>) {
  auto registry = std::make_shared<RemoteConfigRegistry>();
  (registry->Register<Section<static_cast<int>(I)>>(kKeys[I].key, I == kLocalizations), ...);
  return registry;
}
std::shared_ptr<RemoteConfigRegistry> RegistryOfAllKeys() { return RegistryOfAllKeys(std::make_index_sequence<16>()); }

using NodeReader = const Serialization::Json& (*)(const void* record);
template <std::size_t... I>
std::vector<NodeReader> NodeReaders(std::index_sequence<I...>) {
  return {[](const void* record) -> const Serialization::Json& {
    return static_cast<const Section<static_cast<int>(I)>*>(record)->node;
  }...};
}

TEST(BuiltInDocumentTest, CarriesEveryKeyItsReadersExpectAndIsAValidFetchedDocumentToo) {
  ASSERT_EQ(kKeys.size(), 16u);
  const std::optional<std::string> text = Data::LoadResourceText("RemoteConfig");
  ASSERT_TRUE(text) << "the built-in resource \"RemoteConfig\" is missing";
  const auto registry = RegistryOfAllKeys();
  const RemoteConfigProcessor processor(registry);
  const auto result = processor.ProcessConfigs(*text, true);
  ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const ConfigType type = registry->ConfigDefinitions()[i].ConfigType();
    const ConfigRecord* record = result.Value.Configs.Find(type);
    ASSERT_TRUE(record && *record) << "no \"" << kKeys[i].key << "\"";
    const auto& node = NodeReaders(std::make_index_sequence<16>())[i](record->get());
    ASSERT_TRUE(node.is_object()) << kKeys[i].key;
    for (const char* member : kKeys[i].members)
      EXPECT_TRUE(node.contains(member)) << "\"" << kKeys[i].key << "\" lacks \"" << member << "\"";
  }
  EXPECT_TRUE(result.Value.ConfigInfos.empty()) << "the game runs offline: nothing points at a server";
}

TEST(RemoteConfigComposerTest, TheHostsProviderStartsFromTheBuiltInDocumentAndCachesWhatItApplies) {
  const engine::testing::ScopedDataFolder folder;
  const engine::LogCapture log;
  Logging::LoggerFactory loggers;
  auto downloader = std::make_shared<FileDownloader::FileDownloader>(&loggers);
  RemoteConfigComposer composer(loggers, downloader, RegistryOfAllKeys());
  RemoteConfigDataSource<Section<4>> lives(composer.RemoteConfigProvider, std::nullopt);
  EXPECT_THROW((void)lives.Load(), std::logic_error) << "the host initialises the composer first";
  composer.Initialize();
  ASSERT_TRUE(lives.Load().Result);
  EXPECT_EQ(lives.Load().Result->node["max_lives"], 5);

  const std::string fetched = R"({"lives":{"max_lives":3},"configs":{"localizations":{"url":"u"}}})";
  composer.RemoteConfigProvider->HandleFetchedConfig(fetched);
  composer.RemoteConfigProvider->ApplyFetchedConfig();
  EXPECT_EQ(lives.Load().Result->node["max_lives"], 3);
  EXPECT_EQ(engine::ReadWholeFile(folder.path() / "RemoteConfig" / "RemoteConfig.json"), fetched);
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
