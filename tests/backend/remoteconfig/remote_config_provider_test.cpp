#include "backend/remoteconfig/remote_config_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

const std::string kFetched =
    R"({"lives":{"max_lives":7,"regeneration_time":900},"configs":{"localizations":{"url":"u2"}}})";

class RemoteConfigProviderTest : public ::testing::Test, public ProviderFixture<> {
 protected:
  std::shared_ptr<RemoteConfigProvider> Initialized() {
    auto provider = MakeProvider();
    provider->Initialize();
    return provider;
  }
  static std::optional<int> MaxLives(IRemoteConfigProvider& provider) {
    const ConfigRecord record = provider.GetRecord(ConfigType::Of<LivesConfig>());
    return record ? std::optional<int>(static_cast<const LivesConfig*>(record.get())->maxLives) : std::nullopt;
  }
};

TEST_F(RemoteConfigProviderTest, AFetchedDocumentGoesIntoForceOnlyWhenAppliedAndIsCachedByteForByte) {
  auto provider = Initialized();
  RemoteConfigDataSource<LivesConfig> lives(provider, std::nullopt);
  EXPECT_EQ(lives.Load().Result->maxLives, 5);
  EXPECT_EQ(lives.Load().ErrorCode, Data::ErrorCode::None);
  int updates = 0;
  const engine::Subscription counting(lives.Updated(), std::function<void(const std::optional<LivesConfig>&)>(
                                                                 [&](const std::optional<LivesConfig>& value) {
                                                                   ++updates;
                                                                   EXPECT_EQ(value->maxLives, 7);
                                                                 }));

  const engine::Task<> applied = provider->FetchedConfigAppliedTask();
  provider->HandleFetchedConfig(kFetched);
  EXPECT_EQ(lives.Load().Result->maxLives, 5) << "a fetched document waits for the apply";
  EXPECT_FALSE(applied.IsCompleted());
  EXPECT_TRUE(log_.Contains("[KVRSDK][RemoteConfig]<RemoteConfigProvider> Fetched config: " + kFetched));

  provider->ApplyFetchedConfig();
  EXPECT_TRUE(applied.IsCompleted());
  EXPECT_EQ(lives.Load().Result->maxLives, 7);
  EXPECT_EQ(updates, 1);
  const std::string cached = engine::ReadWholeFile(CachePath());
  EXPECT_EQ(cached, kFetched);
  ASSERT_EQ(listener_->calls.size(), 1u);
  EXPECT_EQ(listener_->calls[0], "saved " + engine::crypto::Sha256HexLower(cached));

  // The next start reads the cache, not the built-in document.
  auto restarted = Initialized();
  EXPECT_EQ(MaxLives(*restarted), 7);
}

TEST_F(RemoteConfigProviderTest, TheFetchedConfigLineHidesSignedLinksAndIsBounded) {
  auto provider = Initialized();
  const std::string huge(100'000, 'x');
  provider->HandleFetchedConfig(R"({"configs":{"chapter_set":{"url":"http://h/p.pack?token=pack-secret"},"notes":")" +
                                huge + R"("}})");
  const auto lines = log_.Messages();
  const auto fetched = std::ranges::find_if(
      lines, [](const std::string& line) { return line.find("Fetched config: ") != std::string::npos; });
  ASSERT_NE(fetched, lines.end());
  EXPECT_NE(fetched->find(R"("url":"http://h/p.pack?token=********")"), std::string::npos) << *fetched;
  EXPECT_TRUE(fetched->ends_with(" bytes in all)")) << fetched->substr(fetched->size() - 60);
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("pack-secret"), std::string::npos) << line.substr(0, 200);
    EXPECT_LT(line.size(), engine::Log::kMaxLineBytes + 64);
  }
}

TEST_F(RemoteConfigProviderTest, AnUnregisteredTypeIsNoneWithTheMissingRegistrationLogged) {
  auto provider = Initialized();
  RemoteConfigDataSource<UnregisteredConfig> unregistered(provider, std::nullopt);
  const auto loaded = unregistered.Load();
  EXPECT_FALSE(loaded.Result);
  EXPECT_EQ(loaded.ErrorCode, Data::ErrorCode::DataSourceEmpty);
  EXPECT_TRUE(log_.Contains(
      "Config of type UnregisteredConfig was requested, but no config definition was registered for it. To retrieve "
      "the config, mark it with the `[RemoteConfig(Key = \"config_key\")]` attribute so the corresponding config "
      "definition will be registered automatically."));
}

TEST_F(RemoteConfigProviderTest, AReadBeforeInitializeIsAnError) {
  auto provider = MakeProvider();
  RemoteConfigDataSource<LivesConfig> lives(provider, std::nullopt);
  EXPECT_THROW((void)lives.Load(), std::logic_error);
}

struct RejectedFetch {
  const char* name;
  std::optional<std::string> document;
  std::string message;
};

class RejectedFetchTest : public RemoteConfigProviderTest, public ::testing::WithParamInterface<RejectedFetch> {};

TEST_P(RejectedFetchTest, LeavesTheRecordsInForceAndThePendingDocumentAlone) {
  auto provider = Initialized();
  provider->HandleFetchedConfig(kFetched);
  listener_->calls.clear();
  log_.Clear();

  provider->HandleFetchedConfig(GetParam().document);
  EXPECT_EQ(provider->FetchedJson(), kFetched);
  EXPECT_EQ(MaxLives(*provider), 5);
  ASSERT_EQ(listener_->calls.size(), 1u);
  EXPECT_TRUE(listener_->calls[0].starts_with("validation failed remote " + GetParam().message)) << listener_->calls[0];
  EXPECT_TRUE(listener_->calls[0].ends_with(" -"));
  const auto errors = log_.Messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  const std::string prefix = GetParam().document ? "Fetched config validation failed: " : "";
  EXPECT_NE(errors[0].find(prefix + GetParam().message), std::string::npos) << errors[0];

  provider->ApplyFetchedConfig();
  EXPECT_EQ(MaxLives(*provider), 7) << "the earlier pending document is still the one applied";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RejectedFetchTest,
    ::testing::Values(
        RejectedFetch{"Null", std::nullopt, "Fetched config is null"},
        RejectedFetch{"NotJson", "<html>502</html>", "JToken deserialization failed: "},
        RejectedFetch{"MissingLocalizations", R"({"lives":{"max_lives":9}})",
                      "LocalizationConfigInfo validation failed: LocalizationConfigInfo is null (must be not null)."},
        RejectedFetch{"ConversionFailure", R"({"lives":{"max_lives":true},"configs":{"localizations":{"url":"u"}}})",
                      ConfigType::Of<LivesConfig>().FullName() +
                          " deserialization failed: max_lives: expected an integer, found JSON boolean"},
        RejectedFetch{"EmptyIosMap",
                      R"({"configs":{"localizations":{"url":"u"},)"
                      R"("adjust_config":{"ios_token_remap":{},"android_token_remap":{"a":"b"}}}})",
                      "AdjustRemoteConfig validation failed:\n  IosTokenRemap is null or empty"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCache {
  const char* name;
  std::string text;
};

class BadCacheTest : public RemoteConfigProviderTest, public ::testing::WithParamInterface<BadCache> {};

TEST_P(BadCacheTest, IsDeletedAndTheBuiltInDocumentIsUsed) {
  engine::WriteFileAtomically(CachePath(), GetParam().text);
  auto provider = Initialized();
  EXPECT_TRUE(log_.Contains("Cached config is invalid or corrupted. Deleting it."));
  EXPECT_FALSE(std::filesystem::exists(CachePath()));
  EXPECT_EQ(MaxLives(*provider), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCacheTest,
    ::testing::Values(BadCache{"Torn", R"({"lives":{"max_li)"},
                      BadCache{"MissingRequired", R"({"lives":{"max_lives":9}})"},
                      BadCache{"UnconvertibleRecord", R"({"lives":"x","configs":{"localizations":{"url":"u"}}})"},
                      BadCache{"NestedTooDeep", R"({"lives":{"max_lives":9},"configs":{"localizations":{"url":"u"}},)"
                                                R"("notes":)" +
                                                    std::string(300, '[') + std::string(300, ']') + "}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigProviderTest, AUsableCacheIsTakenWholeNeverMergedWithTheBuiltInDocument) {
  engine::WriteFileAtomically(CachePath(), R"({"lives":{"max_lives":9},"configs":{"localizations":{"url":"u"}}})");
  auto provider = Initialized();
  EXPECT_EQ(MaxLives(*provider), 9);
  EXPECT_EQ(provider->GetRecord(ConfigType::Of<CoinsConfig>()), nullptr);
}

TEST_F(RemoteConfigProviderTest, WithNoCacheAndNoBuiltInDocumentNothingIsInForceAndNothingLogged) {
  builtIn_ = std::make_shared<Data::InMemoryDataSource<std::string>>(std::nullopt);
  auto provider = Initialized();
  for (const auto& definition : registry_->ConfigDefinitions())
    EXPECT_EQ(provider->GetRecord(definition.ConfigType()), nullptr) << definition.ConfigType().ShortName();
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(RemoteConfigProviderTest, AnOptionalRecordMissingFromTheAppliedDocumentIsNoneNotItsOldValue) {
  auto provider = Initialized();
  provider->HandleFetchedConfig(R"({"lives":{"max_lives":7},"configs":{"localizations":{"url":"u"}}})");
  provider->ApplyFetchedConfig();
  EXPECT_EQ(provider->GetRecord(ConfigType::Of<CoinsConfig>()), nullptr);
  // Readers with a default of their own get it; readers without fall back to
  // the built-in record rather than to nothing.
  RemoteConfigDataSource<CoinsConfig> withDefault(provider, CoinsConfig{42});
  RemoteConfigDataSource<CoinsConfig> withoutDefault(provider, std::nullopt);
  EXPECT_EQ(withDefault.Load().Result->startCoins, 42);
  EXPECT_EQ(withoutDefault.Load().Result->startCoins, 200);
  EXPECT_EQ(withoutDefault.Load().ErrorCode, Data::ErrorCode::None);
}

TEST_F(RemoteConfigProviderTest, FetchEventsAndTheAppliedTask) {
  auto provider = Initialized();
  int early = 0;
  const auto earlySubscription = provider->SubscribeConfigFetched([&] { ++early; });
  EXPECT_EQ(early, 0);

  provider->ApplyFetchedConfig();
  EXPECT_FALSE(provider->FetchedConfigAppliedTask().IsCompleted()) << "nothing pending completes nothing";

  provider->HandleFetchedConfig(kFetched);
  provider->HandleFetchedConfig(R"({"lives":{"max_lives":8},"configs":{"localizations":{"url":"u"}}})");
  EXPECT_EQ(early, 2);
  provider->ApplyFetchedConfig();
  EXPECT_EQ(MaxLives(*provider), 8) << "the second document replaced the first";
  EXPECT_TRUE(provider->FetchedConfigAppliedTask().IsCompleted());

  // A late subscriber is told at once, even after the apply.
  int late = 0;
  const auto lateSubscription = provider->SubscribeConfigFetched([&] { ++late; });
  EXPECT_EQ(late, 1);

  // A new fetch re-arms the applied task until the next apply.
  provider->HandleFetchedConfig(kFetched);
  EXPECT_FALSE(provider->FetchedConfigAppliedTask().IsCompleted());
  int perType = 0;
  int updated = 0;
  const engine::Subscription a(provider->ConfigUpdatedForType(),
                                     std::function<void(const ConfigType&)>([&](const ConfigType&) { ++perType; }));
  const engine::Subscription b(provider->ConfigUpdated(), std::function<void()>([&] { ++updated; }));
  provider->ApplyFetchedConfig();
  EXPECT_TRUE(provider->FetchedConfigAppliedTask().IsCompleted());
  // One per registered record type in force (missing optional keys included), then one overall.
  EXPECT_EQ(perType, 7);
  EXPECT_EQ(updated, 1);
  provider->ApplyFetchedConfig();
  EXPECT_EQ(updated, 1);

  // A JSON null at a key puts its type nowhere, so its readers hear nothing.
  perType = 0;
  provider->HandleFetchedConfig(R"({"coins":null,"configs":{"localizations":{"url":"u"}}})");
  provider->ApplyFetchedConfig();
  EXPECT_EQ(perType, 6);
  EXPECT_EQ(provider->GetRecord(ConfigType::Of<CoinsConfig>()), nullptr);
}

TEST_F(RemoteConfigProviderTest, AFailedCacheSaveIsReportedAndTheApplyStillCompletes) {
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directories(engine::TemporarySiblingOf(CachePath()) / "blocker");
  auto provider = Initialized();
  provider->HandleFetchedConfig(kFetched);
  provider->ApplyFetchedConfig();
  EXPECT_EQ(MaxLives(*provider), 7);
  ASSERT_EQ(listener_->calls.size(), 1u);
  EXPECT_EQ(listener_->calls[0], "save failed Save failed with the error code: 300");
  EXPECT_TRUE(log_.Contains("Save failed with the error code: 300"));
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
