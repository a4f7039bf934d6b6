/*
 * Checks a provider that merges override members into the documents it reads. Merge is first
 * tested as a plain text function; then the effect on built-in, fetched and pending documents is
 * followed through the records, the cache file and the update signals. Overrides can be set before
 * Initialize or later, in which case the provider reloads and handles a pending document again.
 */
#include "backend/remoteconfig/overridable_remote_config_provider.h"

#include <gtest/gtest.h>

#include "engine/prefs/atomic_file.h"
#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

class OverridableProviderTest : public ::testing::Test, public ProviderFixture<OverridableRemoteConfigProvider> {
 protected:
  // The cast is unchecked, so T must be the type that was passed to GetRecord or GetBuiltInRecord.
  template <class T>
  static const T* As(const ConfigRecord& record) {
    return static_cast<const T*>(record.get());
  }
};

TEST_F(OverridableProviderTest, BlankOrNullOverridesLeaveDocumentsUnchanged) {
  for (const char* blank : {"", "   ", "NULL", "null", "Null"})
    EXPECT_FALSE(OverridableRemoteConfigProvider::HasOverrides(std::string(blank))) << "'" << blank << "'";
  EXPECT_FALSE(OverridableRemoteConfigProvider::HasOverrides(std::nullopt));
  EXPECT_TRUE(OverridableRemoteConfigProvider::HasOverrides(std::string(R"({"coins":{}})")));
}

TEST_F(OverridableProviderTest, TopLevelMembersAreReplacedWholeAndWrittenCompact) {
  const std::string document = R"({"coins": {"start_coins": 200, "extra": 1},
                                   "configs": {"localizations": {"url": "u"}, "score": {"base_score": 1}}})";
  // The override's coins member takes the place of the old one, so extra disappears instead of
  // being merged. Untouched members keep their position, and a new member goes to the end.
  EXPECT_EQ(
      OverridableRemoteConfigProvider::Merge(document, R"({"coins":{"start_coins":5},"new":true})"),
      R"({"coins":{"start_coins":5},"configs":{"localizations":{"url":"u"},"score":{"base_score":1}},"new":true})");
  // Replacement works at the top level, so overriding configs with just score also removes
  // localizations. An override of configs has to repeat the entries that must survive.
  EXPECT_EQ(OverridableRemoteConfigProvider::Merge(document, R"({"configs":{"score":{}}})"),
            R"({"coins":{"start_coins":200,"extra":1},"configs":{"score":{}}})");
  EXPECT_THROW((void)OverridableRemoteConfigProvider::Merge(document, "[1]"), std::invalid_argument);
  EXPECT_THROW((void)OverridableRemoteConfigProvider::Merge("[1]", "{}"), std::invalid_argument);
}

TEST_F(OverridableProviderTest, OverridesApplyToEveryDocumentAndTheCacheHoldsTheMergedText) {
  auto provider = MakeProvider();
  // Set before Initialize, so the first load already carries it and the built-in 200 reads as 999.
  provider->OverrideConfig(R"({"coins":{"start_coins":999}})");
  provider->Initialize();
  EXPECT_EQ(As<CoinsConfig>(provider->GetRecord(ConfigType::Of<CoinsConfig>()))->startCoins, 999);

  provider->HandleFetchedConfig(R"({"coins":{"start_coins":1},"configs":{"localizations":{"url":"u"}}})");
  provider->ApplyFetchedConfig();
  EXPECT_EQ(As<CoinsConfig>(provider->GetRecord(ConfigType::Of<CoinsConfig>()))->startCoins, 999);
  EXPECT_EQ(engine::ReadWholeFile(CachePath()),
            R"({"coins":{"start_coins":999},"configs":{"localizations":{"url":"u"}}})");
}

TEST_F(OverridableProviderTest, NewOverridesReloadRaiseEveryTypeAndReprocessThePendingDocument) {
  auto provider = MakeProvider();
  provider->Initialize();
  provider->HandleFetchedConfig(R"({"lives":{"max_lives":6},"configs":{"localizations":{"url":"u"}}})");
  int perType = 0;
  int updated = 0;
  int fetched = 0;
  const engine::Subscription a(provider->ConfigUpdatedForType(),
                                     std::function<void(const ConfigType&)>([&](const ConfigType&) { ++perType; }));
  const engine::Subscription b(provider->ConfigUpdated(), std::function<void()>([&] { ++updated; }));
  const auto c = provider->SubscribeConfigFetched([&] { ++fetched; });
  // A document is already pending when the handler is subscribed, so a call made during
  // subscription is cleared from the count here.
  fetched = 0;

  provider->OverrideConfig(R"({"lives":{"max_lives":2}})");
  // The pending document with max_lives 6 has not been applied yet, so this 2 comes from the
  // reloaded document. After the apply below, the 6 is overridden to 2 as well.
  EXPECT_EQ(As<LivesConfig>(provider->GetRecord(ConfigType::Of<LivesConfig>()))->maxLives, 2);
  // The count equals the number of registered types, so types the override does not mention are
  // raised too.
  EXPECT_EQ(perType, static_cast<int>(registry_->ConfigDefinitions().size()));
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(fetched, 1) << "the pending document is handled again";
  provider->ApplyFetchedConfig();
  EXPECT_EQ(As<LivesConfig>(provider->GetRecord(ConfigType::Of<LivesConfig>()))->maxLives, 2);
  // Readers falling back to the built-in record see it overridden as well.
  EXPECT_EQ(As<LivesConfig>(provider->GetBuiltInRecord(ConfigType::Of<LivesConfig>()))->maxLives, 2);
}

TEST_F(OverridableProviderTest, OverridesThatAreNoObjectRejectTheDocument) {
  auto provider = MakeProvider();
  provider->OverrideConfig("[1, 2]");
  provider->Initialize();
  // The built-in document is valid by itself, yet no record exists: when the merge fails, the
  // provider does not fall back to the text without overrides.
  EXPECT_EQ(provider->GetRecord(ConfigType::Of<LivesConfig>()), nullptr);
  EXPECT_TRUE(log_.Contains("The overrides is not a JSON object"));
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
