/*
 * Checks what the app info provider keeps between runs, which facts it passes on from other
 * providers, and how its built-in data forms server addresses. A run is played by constructing a
 * provider: it reads the saved file, settles identity, version and start count, and writes the
 * file back. Constructing another one in the same data folder is therefore a restart. Tests
 * compare the provider's answers with the JSON on disk, including what is rescued when that file
 * cannot be read. The address and environment tests use AppData alone.
 */
#include "backend/identity/app_info_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <stdexcept>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/json_serializer.h"
#include "identity_fixture.h"

namespace Calmorren::AppInfo {
namespace {

class FixedBuildNumber final : public IBuildNumberProvider {
 public:
  [[nodiscard]] std::string BuildNumber() const override { return "77"; }
};

// Its tasks are complete when returned, so no player loop is needed, and the id never changes.
class FixedAdvertisingId final : public AdvertisingId::IAdvertisingIdManager {
 public:
  AdvertisingIdChangedEvent& AdvertisingIdChanged() override { return changed_; }
  [[nodiscard]] const std::string& AdvertisingId() const override { return id_; }
  [[nodiscard]] AdvertisingId::AuthorizationStatus Status() const override {
    return AdvertisingId::AuthorizationStatus::Authorized;
  }
  engine::Task<AdvertisingId::AuthorizationStatus> Authorize() override {
    return engine::Task<AdvertisingId::AuthorizationStatus>::FromResult(Status());
  }
  engine::Task<std::string> FetchAdvertisingId(int, bool) override {
    return engine::Task<std::string>::FromResult(id_);
  }
  void RegisterAnalyticsEventListener(std::shared_ptr<AdvertisingId::IAdvertisingIdAnalyticsEventListener>) override {}

 private:
  AdvertisingIdChangedEvent changed_;
  std::string id_ = "ad-id";
};

class FixedLanguage final : public I2Loc::II2LocService {
 public:
  [[nodiscard]] std::string CurrentLanguageCode() const override { return "de"; }
  [[nodiscard]] std::vector<std::string> SupportedLanguageCodes() const override { return {"de"}; }
  void SetCurrentLanguageCode(const std::string&) override {}
  [[nodiscard]] std::string GetTranslation(const std::string& key, const std::optional<std::string>&) const override {
    return key;
  }
};

class AppInfoProviderTest : public ::testing::Test {
 protected:
  // Calling this again within a test acts as the next start of the app, because folder_ and its
  // file stay in place. The debug source is taken from debug_ at this moment, so a test has to
  // replace it beforehand.
  std::unique_ptr<AppInfoProvider> Start(AppData appData = {}) {
    return std::make_unique<AppInfoProvider>(std::make_shared<FixedBuildNumber>(),
                                             std::make_shared<FixedAdvertisingId>(), std::make_shared<FixedLanguage>(),
                                             std::move(appData), debug_, OperatingSystemProvider::Create());
  }
  [[nodiscard]] std::filesystem::path File() const { return folder_.path() / "AppInfo" / "AppInfoData.json"; }
  // Reads the disk anew on each call, so it shows what has really been written and not what the
  // provider holds in memory. Parsing throws if the file is not valid JSON.
  [[nodiscard]] nlohmann::json Saved() const { return nlohmann::json::parse(Testing::ReadFile(File())); }

  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  // By default there is no debug record, and the source reports that it is empty.
  std::shared_ptr<Testing::CountingDataSource<DebugConfig>> debug_ =
      std::make_shared<Testing::CountingDataSource<DebugConfig>>(std::nullopt, Data::ErrorCode::DataSourceEmpty);
};

// Accepts only a random (version 4) GUID in lower case: the third group starts with 4 and the
// fourth with 8, 9, a or b. The whole text has to match, so braces or stray spaces fail.
bool IsGuid(const std::string& text) {
  return std::regex_match(text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(AppInfoProviderTest, FirstRunFixesTheIdentityAndLaterRunsCountStarts) {
  const Testing::VersionGuard version("1.2.0");
  std::string installId;
  {
    const auto provider = Start();
    EXPECT_EQ(provider->AppStartCount(), 1);
    EXPECT_TRUE(provider->FirstStartup());
    // On a first run there is no earlier version to remember, so the previous version equals the
    // current one.
    EXPECT_EQ(provider->PreviousAppVersion(), provider->AppVersion());
    const auto saved = Saved();
    installId = saved["install_id"];
    EXPECT_TRUE(IsGuid(installId)) << installId;
    EXPECT_TRUE(IsGuid(saved["external_id"])) << saved.dump();
    EXPECT_NE(saved["install_id"], saved["external_id"]);
    EXPECT_EQ(saved["app_start_count"], 1);
    EXPECT_EQ(saved["app_version"], "1.2.0");
    EXPECT_TRUE(saved.contains("install_date"));
    // A token that was never set leaves no key at all, not a null.
    EXPECT_FALSE(saved.contains("game_server_token"));
  }
  // The first provider is gone by now, so the count of 2 and the same install id can only come
  // from the file.
  const auto second = Start();
  EXPECT_EQ(second->AppStartCount(), 2);
  EXPECT_FALSE(second->FirstStartup());
  EXPECT_EQ(second->InstallId(), installId);
  EXPECT_EQ(Saved()["app_start_count"], 2);
}

TEST_F(AppInfoProviderTest, AnUpdateRemembersThePreviousVersion) {
  {
    // The block ends this version before the next guard sets another, so the two do not overlap.
    const Testing::VersionGuard version("1.2.0");
    // The provider is dropped at once; constructing it is enough to save version 1.2.0.
    Start();
  }
  const Testing::VersionGuard version("1.3.0");
  const auto provider = Start();
  EXPECT_EQ(provider->PreviousAppVersion().ToString(), "1.2.0");
  EXPECT_EQ(provider->AppVersion().ToString(), "1.3.0");
  EXPECT_EQ(Saved()["app_version"], "1.3.0");
}

TEST_F(AppInfoProviderTest, AVersionThatIsNoSemanticVersionIsReadLenientlyAndLoggedOnce) {
  const Testing::VersionGuard version("1.2");
  const auto provider = Start();
  // The missing third part is read as zero, so "1.2" becomes 1.2.0, and that completed form is
  // what gets saved.
  EXPECT_EQ(provider->AppVersion().ToString(), "1.2.0");
  // The second read is deliberate: the warning count below must stay at 1 however often the
  // version is asked for.
  EXPECT_EQ(provider->AppVersion().ToString(), "1.2.0");
  EXPECT_EQ(Saved()["app_version"], "1.2.0");
  EXPECT_EQ(log_.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log_.Contains("App version '1.2' is not a semantic version; read as 1.2.0"));
}

TEST_F(AppInfoProviderTest, TheHandshakesValuesAreSavedAndAnAbsentTokenIsRemoved) {
  const auto provider = Start();
  // Each setter writes through to the file by itself, which is why Saved() can be compared right
  // after it.
  provider->SetGameServerToken("tok");
  EXPECT_EQ(Saved()["game_server_token"], "tok");
  provider->SetGameServerToken(std::nullopt);
  EXPECT_FALSE(Saved().contains("game_server_token"));

  // `tier` and `since` must survive the round trip with their types, a text and a number, so that
  // account data beyond the named members is not lost on saving. After the restart they are found
  // in ExtensionData.
  const auto account = Serialization::JsonSerializer().FromText<GameServer::Data::AccountInfo>(
      R"({"public_id":"P-1","tier":"gold","since":2021})");
  provider->SetAccountInfo(account);
  // The empty second member is left out of the saved object, so only `type` remains.
  provider->SetUpdateRequest(GameServer::Data::UpdateRequest{"soft", std::nullopt});
  EXPECT_EQ(Saved()["account_info"], nlohmann::json::parse(R"({"public_id":"P-1","tier":"gold","since":2021})"));
  EXPECT_EQ(Saved()["update_request"], nlohmann::json::parse(R"({"type":"soft"})"));

  const auto restarted = Start();
  ASSERT_TRUE(restarted->AccountInfo());
  EXPECT_EQ(restarted->AccountInfo()->ExtensionData.at("tier"), "gold");
  EXPECT_EQ(restarted->UpdateRequest()->Type, "soft");
}

TEST_F(AppInfoProviderTest, ReadsTheBuiltInFactsThroughItsProviders) {
  AppData appData;
  appData._appId = "glimo";
  appData._buildVariant = "qa";
  const auto provider = Start(appData);
  EXPECT_EQ(provider->BuildNumber(), "77");
  EXPECT_EQ(provider->AdvertisingId(), "ad-id");
  EXPECT_EQ(provider->CurrentLanguageCode(), "de");
  EXPECT_EQ(provider->AppId(), "glimo");
  EXPECT_EQ(provider->BuildVariant(), "qa");
  // No environment was set above, so this is the default of AppData.
  EXPECT_EQ(provider->Environment(), Environment::Staging);
  EXPECT_FALSE(provider->OperatingSystem().empty());
  // The argument is set after the provider was constructed, so the device id has to be looked up
  // when Idfv() is called.
  const Testing::CommandLineGuard device({"--device-id=dev-9"});
  EXPECT_EQ(provider->Idfv(), "dev-9");
}

// `code` is the error that the data source reports, with 0 for success.
struct DebugCase {
  std::optional<DebugConfig> record;
  int code;
  bool expected;
};

TEST_F(AppInfoProviderTest, ItsAppInfoEntryDrawsThisProvidersIds) {
  // The loop has to exist before Start, because the provider registers its panel entry with the
  // repository that this loop serves.
  engine::PlayerLoop loop;
  const auto provider = Start();
  const auto& methods = loop.Service<devtools::DebugMethodRepository>().DebugMethods();
  ASSERT_EQ(methods.size(), 1u);
  engine::VisualElement root;
  ASSERT_NE(methods[0].CustomDrawer()->CreateUi(methods[0], &root), nullptr);
  auto* installId = dynamic_cast<devtools::DebugLabel*>(root.Q("install_id"));
  ASSERT_NE(installId, nullptr);
  // Comparing with the provider's own id shows that the entry is bound to this provider.
  EXPECT_EQ(installId->text(), provider->InstallId());
  EXPECT_FALSE(installId->text().empty());
}

TEST_F(AppInfoProviderTest, DebugModeFollowsALoadableDebugRecordOnly) {
  // The second case holds an enabled record together with a load error and still gives false: a
  // record counts only when its code is 0.
  for (const auto& c : {DebugCase{std::nullopt, Data::ErrorCode::DataSourceEmpty, false},
                        DebugCase{DebugConfig{true}, Data::ErrorCode::JsonDeserializationError, false},
                        DebugCase{DebugConfig{false}, 0, false}, DebugCase{DebugConfig{true}, 0, true}}) {
    debug_ = std::make_shared<Testing::CountingDataSource<DebugConfig>>(c.record, c.code);
    EXPECT_EQ(Start()->IsDebugMode(), c.expected) << c.code;
  }
}

struct RuntimeUriCase {
  std::optional<std::string> base;
  std::optional<std::string> expected;
};

TEST(AppData, GameRuntimeAddressHasOneSlashBeforeApiAndEndsInOne) {
  for (const auto& c :
       {RuntimeUriCase{"https://h/", "https://h/api/v4/"}, RuntimeUriCase{"https://h", "https://h/api/v4/"},
        RuntimeUriCase{"//http://127.0.0.1:8080//", "http://127.0.0.1:8080/api/v4/"}, RuntimeUriCase{"", std::nullopt},
        RuntimeUriCase{"/", std::nullopt}, RuntimeUriCase{std::nullopt, std::nullopt}}) {
    AppData appData;
    appData._environment = Environment::Production;
    appData._serverUrlProduction = c.base;
    EXPECT_EQ(appData.GameRuntimeUri(), c.expected) << c.base.value_or("<none>");
    EXPECT_EQ(appData.GetGameRuntimeUri(Environment::Production), c.expected);
  }
}

TEST(AppData, PicksThePairOfItsEnvironmentAndRefusesOthers) {
  AppData appData;
  // The environment is not set here, so reading the staging key also relies on staging being the
  // default.
  appData._signatureKeyStaging = "s-key";
  EXPECT_EQ(appData.SignatureKey(), "s-key");
  EXPECT_EQ(appData.GetBaseUri(Environment::Production), "https://gameserver.calmorren.com");
  // The casts make values just outside the enumeration, one past each end. Both must throw and not
  // fall back to some environment's address or key.
  EXPECT_THROW((void)appData.GetBaseUri(static_cast<Environment>(2)), std::out_of_range);
  EXPECT_THROW((void)appData.GetSignatureKey(static_cast<Environment>(-1)), std::out_of_range);
}

TEST(AppData, TheShippedAssetOverridesOnlyWhatItNames) {
  const AppData appData = AppDataProvider::GetAppData();
  EXPECT_EQ(appData._appId, "glimo");
  EXPECT_EQ(appData._environment, Environment::Staging);
  EXPECT_EQ(appData._serverUrlStaging, "https://gameserver-staging.calmorren.com");
  EXPECT_FALSE(appData._signatureKeyProduction);
}

// Without `keptInstallId` the old id is beyond rescue, and a newly made GUID is expected.
struct BrokenFileCase {
  const char* name;
  std::string text;
  std::optional<std::string> keptInstallId;
};

TEST_F(AppInfoProviderTest, ABrokenFileIsKeptAsideAndWhatCanBeReadIsKept) {
  const std::string id = "5f1c7c55-32a4-4a8e-9a42-3f4d8b0c2e11";
  // The truncated text breaks off inside external_id, so install_id is kept and external_id is
  // made anew. With wrong types, external_id is the number 17 and is replaced while the intact
  // install_id stays. The last text yields nothing, so both ids are new.
  const std::vector<BrokenFileCase> cases = {
      {"truncated",
       R"({"install_date":"2026-01-02T03:04:05Z","app_start_count":4,"install_id":")" + id +
           R"(","external_id":"0b3e2f44-7a10)",
       id},
      {"wrong types", R"({"app_start_count":"four","install_id":")" + id + R"(","external_id":17})", id},
      {"not json", "\x01\x02garbage", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the files of the previous case, so that neither its saved data nor its set-aside copy
    // can satisfy the checks of this one.
    std::filesystem::remove_all(folder_.path() / "AppInfo");
    Testing::WriteFile(File(), c.text);
    log_.Clear();
    const auto provider = Start();
    // The start count begins again at 1, even for the truncated text, whose value of 4 is still
    // intact.
    EXPECT_EQ(provider->AppStartCount(), 1);
    if (c.keptInstallId) {
      EXPECT_EQ(provider->InstallId(), *c.keptInstallId);
    } else {
      EXPECT_TRUE(IsGuid(provider->InstallId()));
    }
    EXPECT_TRUE(IsGuid(provider->ExternalId())) << provider->ExternalId();
    // The copy has to match the broken text exactly, so nothing of the player's old data is lost.
    EXPECT_EQ(Testing::ReadFile(folder_.path() / "AppInfo" / "AppInfoData.unreadable.json"), c.text);
    // A readable file is already back in place, so the next start finds the same ids.
    EXPECT_EQ(Saved()["install_id"], provider->InstallId());
    std::size_t notices = 0;
    // Only warnings about the unreadable file are counted, so other warnings do not disturb the
    // check for exactly one notice.
    for (const auto& line : log_.Messages(engine::LogType::Warning))
      notices += line.find("was unreadable") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notices, 1u);
  }
}

}  // namespace
}  // namespace Calmorren::AppInfo
