/*
 * Checks the analytics host layer at two depths: HostAnalyticsProxy alone over in-memory data
 * sources, then the whole AnalyticsComposer package posting to a loopback test server. Fixture
 * members are the inputs: a test changes or swaps them, then calls MakeProxy or Compose, which
 * pass on whatever pointers the members hold at that moment. Waiting tasks move on when the test
 * steps the player loop. Composed results are read back from a recording sink, the server's event
 * log, the Firebase call log and the data file on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/host/analytics_composer.h"
#include "analytics/host/host_analytics_proxy.h"
#include "analytics/host/host_fakes.h"
#include "backend/api/server_address.h"
#include "backend/api/server_connection.h"
#include "backend/identity/identity_fixture.h"
#include "backend/test_backend.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Analytics {
namespace {

using namespace testing;
using ::testing::ElementsAre;

// Seconds per step at 60 frames a second, so 30 steps stand for half a second of game time.
constexpr double kFrame = 1.0 / 60.0;

template <class T>
using MemorySource = Calmorren::Testing::CountingDataSource<T>;

class HostAnalyticsProxyTest : public ::testing::Test {
 protected:
  // Hands the current source pointers to the proxy, so a test that replaces data_ must do so
  // before this call; a later replacement would leave the proxy on the old source. Without a
  // connection argument the proxy gets one that reaches no server.
  std::shared_ptr<HostAnalyticsProxy> MakeProxy(std::shared_ptr<Http::IHttpConnection> connection = nullptr) {
    if (!connection) connection = std::make_shared<AppInfo::UnreachableServerConnection>();
    return std::make_shared<HostAnalyticsProxy>(
        appInfo_, deviceInfo_, [] { return DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc); },
        HostAnalyticsProxy::Sources{data_, remote_, firebase_}, std::move(connection),
        Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Analytics"}));
  }

  // Declared first, so it exists before a proxy can log and is destroyed after the other members.
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<FakeAppInfo> appInfo_ = std::make_shared<FakeAppInfo>();
  std::shared_ptr<FakeDeviceInfo> deviceInfo_ = std::make_shared<FakeDeviceInfo>();
  std::shared_ptr<MemorySource<HostAnalyticsData>> data_ = std::make_shared<MemorySource<HostAnalyticsData>>();
  std::shared_ptr<MemorySource<AnalyticsRemoteConfig>> remote_ =
      std::make_shared<MemorySource<AnalyticsRemoteConfig>>();
  std::shared_ptr<MemorySource<HostFirebaseConfig>> firebase_ = std::make_shared<MemorySource<HostFirebaseConfig>>();
};

TEST_F(HostAnalyticsProxyTest, InitCallTaskCompletesOnTheFirstFrameWithAToken) {
  const auto proxy = MakeProxy();
  const auto waiting = proxy->InitCallTask();
  loop_.StepFrames(3, kFrame);
  // Covers two states without a usable token: the fake's initial one for three frames, then an
  // empty string for three more.
  appInfo_->token = "";
  loop_.StepFrames(3, kFrame);
  EXPECT_FALSE(waiting.IsCompleted()) << "an empty token is no token";
  appInfo_->token = "tok";
  // Token() shows the new value at once, while the waiting task needs one more frame to notice it.
  EXPECT_EQ(proxy->Token(), "tok");
  loop_.StepFrames(1, kFrame);
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(HostAnalyticsProxyTest, AnalyticsDataIsLoadedOnceAndSavedOnEveryChange) {
  // Must precede MakeProxy, which copies the pointer into the proxy's sources.
  data_ = std::make_shared<MemorySource<HostAnalyticsData>>(HostAnalyticsData{"round", 41});
  const auto proxy = MakeProxy();
  (void)data_->Save(HostAnalyticsData{"round", 99});  // not read again
  // The source now holds 99, yet 41 comes back: the proxy answers from the copy it loaded before
  // that save.
  EXPECT_EQ(proxy->GetAnalyticsData().EventCounter, 41);
  EXPECT_EQ(proxy->GetAnalyticsData().GameRoundId, "round");
  proxy->SetAnalyticsData({"", 42});
  // One save is the test's own write of 99 and the other comes from SetAnalyticsData, so a single
  // change costs a single write.
  EXPECT_EQ(data_->saves, 2);
  EXPECT_EQ(data_->data()->_eventCounter, 42);
  EXPECT_EQ(proxy->GetAnalyticsData().EventCounter, 42);
}

TEST_F(HostAnalyticsProxyTest, AnUnreadableAnalyticsFileLeavesTheDefaultAfterAnErrorLine) {
  // The second argument is the error that the source reports on loading; it surfaces as code 200
  // in the log line below, and the counter stays at its default of 0.
  data_ =
      std::make_shared<MemorySource<HostAnalyticsData>>(HostAnalyticsData{}, Data::ErrorCode::JsonDeserializationError);
  const auto proxy = MakeProxy();
  EXPECT_EQ(proxy->GetAnalyticsData().EventCounter, 0);
  EXPECT_TRUE(log_.Contains("Failed to load analytics data from storage. Error code: 200"));
}

TEST_F(HostAnalyticsProxyTest, RemoteSettingsAreReadOnEveryCallAndDeviceFactsCopied) {
  const auto proxy = MakeProxy();
  // Nothing is stored yet, so the delay falls back to 0 and the allow list is absent rather than
  // empty.
  EXPECT_EQ(proxy->GetConfigData().AnalyticsBatchingDelay, 0);
  EXPECT_FALSE(proxy->GetFirebaseConfig().EventAllowlist);
  AnalyticsRemoteConfig remote;
  remote._analyticsBatchingDelay = 5000;
  remote._appsflyerEventWhitelist = "a,b";
  (void)remote_->Save(remote);
  (void)firebase_->Save(HostFirebaseConfig{std::vector<std::string>{"Game_End"}});
  // The same proxy sees records saved after it was made, unlike the analytics data, which it keeps
  // in memory.
  EXPECT_EQ(proxy->GetConfigData().AnalyticsBatchingDelay, 5000);
  EXPECT_EQ(proxy->GetConfigData().AppsflyerEventWhitelist, "a,b");
  EXPECT_EQ(proxy->GetFirebaseConfig().EventAllowlist, (std::set<std::string>{"Game_End"}));
  // 3221225472 is 3 * 1024^3 and exceeds the signed 32-bit maximum of 2147483647, so a narrowing
  // copy would show here.
  EXPECT_EQ(proxy->GetMemoryInfo().TotalMemory, 3221225472);
  EXPECT_TRUE(proxy->GetMemoryInfo().IsLowMemory);
  EXPECT_FALSE(proxy->IsIdfaAuthorized());
  EXPECT_FALSE(proxy->GetSessionInfo().has_value());
}

TEST_F(HostAnalyticsProxyTest, UpdatingUserComparesVersions) {
  const auto proxy = MakeProxy();
  EXPECT_FALSE(proxy->UpdatingUser());
  // Set on the fake after the proxy exists: the answer is worked out from the app info at the time
  // of the call, not fixed at construction.
  appInfo_->previousVersion = Versioning::SemanticVersion("1.2.0");
  EXPECT_TRUE(proxy->UpdatingUser());
}

TEST(ServerAddressTest, PlainHttpOnlyToThisMachine) {
  // The host must match as a whole. "127.0.0.1.evil.com" starts with the loopback address but
  // names another machine, so a prefix comparison would wrongly let it through. The port plays no
  // part, and a loopback host does not rescue a scheme such as ftp.
  const std::pair<const char*, bool> cases[] = {
      {"https://game.example.com/api/v4/", true}, {"http://127.0.0.1:8080/api/v4/", true},
      {"http://localhost/api/v4/", true},         {"http://[::1]:9/api/v4/", true},
      {"http://game.example.com/api/v4/", false}, {"http://127.0.0.1.evil.com/", false},
      {"http://localhost.evil.com/", false},      {"ftp://127.0.0.1/", false},
  };
  for (const auto& [uri, allowed] : cases) EXPECT_EQ(AppInfo::IsAllowedServerAddress(uri), allowed) << uri;
}

// The composed analytics package against the loopback server.
class AnalyticsComposerTest : public ::testing::Test {
 protected:
  // Runs after all members are built, so backend_ can already give its URL. App and server must
  // share the signature key, and the issued token contains quotes so that its JSON escaping is
  // exercised. The log level belongs to the default factory rather than to this fixture, which is
  // why the destructor sets it again.
  AnalyticsComposerTest() {
    appInfo_->runtimeUri = backend_.Url("/api/v4/");
    appInfo_->signature = "composer-test-signature";
    backend_.game_server().SetSignatureKey(appInfo_->signature);
    backend_.game_server().Issue("tok-\"1\"");
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Verbose);
  }
  // The predicate is constantly false, so pumping lasts the full 300 ms. It happens in the
  // destructor body because backend_, loop_ and composer_ are still alive there.
  ~AnalyticsComposerTest() override {
    // Stored events go out at start-up without waiting for a token; let those posts end.
    glimo::backend::PumpUntil(
        loop_, [] { return false; }, std::chrono::milliseconds(300));
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error);
  }

  // Replaces any earlier composer with one built from the present members. The recorder is added
  // before the caller runs Initialize, so start-up events are caught too. It outlives the
  // composer, so a test that composes twice has to clear its events in between.
  AnalyticsComposer& Compose() {
    composer_.emplace(Logging::LoggerFactory::Default(), appInfo_, std::make_shared<FakeStartupTime>(), deviceInfo_,
                      remoteConfig_, advertising_, firebase_);
    composer_->Analytics()->AddSinks({recorder_}, {"Global"});
    return *composer_;
  }

  // Members are destroyed in reverse order: composer_ goes first, while the loop, the server and
  // the data folder it may use still exist.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
  std::shared_ptr<FakeAppInfo> appInfo_ = std::make_shared<FakeAppInfo>();
  std::shared_ptr<FakeDeviceInfo> deviceInfo_ = std::make_shared<FakeDeviceInfo>();
  std::shared_ptr<FakeRemoteConfigProvider> remoteConfig_ = std::make_shared<FakeRemoteConfigProvider>();
  std::shared_ptr<FakeAdvertisingIdManager> advertising_ = std::make_shared<FakeAdvertisingIdManager>();
  std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase_ =
      std::make_shared<platform::firebase::FirebaseAnalytics>();
  std::shared_ptr<NameRecordingSink> recorder_ = std::make_shared<NameRecordingSink>();
  std::optional<AnalyticsComposer> composer_;
};

TEST_F(AnalyticsComposerTest, FirstStartUpSendsFirstOpenStartTimeThenTheAdTrackingStatus) {
  const struct {
    std::string id;
    const char* status;
  } cases[] = {{"", "LAT"},
               {"00000000-0000-0000-0000-000000000000", "LAT"},
               {"38400000-8cf0-11bd-b23e-10b96e4ef00d", "NOT_LAT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A new fake brings an unanswered fetch and an empty timeout list for this case; Compose must
    // follow, since it passes the pointer on.
    advertising_ = std::make_shared<FakeAdvertisingIdManager>();
    recorder_->events.clear();
    Compose().Initialize();
    EXPECT_THAT(recorder_->Names(), ElementsAre("App_First_Open", "App_Start_Time_First"));
    EXPECT_THAT(advertising_->fetchTimeouts, ElementsAre(10000));
    // Answer hands over the id as it stands, so the id has to be set first. The status event
    // appears after the answer, not during Initialize.
    advertising_->id = c.id;
    advertising_->Answer();
    EXPECT_THAT(recorder_->Names(), ElementsAre("App_First_Open", "App_Start_Time_First", c.status));
  }
  // The recorder still holds the events of the last case; index 1 is the start time event.
  const AnalyticsEventProxy& startTime = recorder_->events[1];
  // 120 is the fake's time since manual start-up and 900 its time since process launch, so swapped
  // sources would be noticed.
  EXPECT_EQ(std::get<std::int64_t>(*startTime.Payload->Find("time")), 120);
  EXPECT_EQ(std::get<std::int64_t>(*startTime.Payload->Find("sysctl")), 900);
}

TEST_F(AnalyticsComposerTest, LaterStartUpsSendTheStartTimeAndUpdatesTheirVersions) {
  // With a start count of 4 this is no first start: the event name loses its "_First" and no
  // advertising id is fetched.
  appInfo_->startCount = 4;
  Compose().Initialize();
  EXPECT_THAT(recorder_->Names(), ElementsAre("App_Start_Time"));
  EXPECT_TRUE(advertising_->fetchTimeouts.empty());

  recorder_->events.clear();
  appInfo_->previousVersion = Versioning::SemanticVersion("1.2.0");
  Compose().Initialize();
  ASSERT_THAT(recorder_->Names(), ElementsAre("App_Update", "App_Start_Time"));
  const AnalyticsEventProxy& update = recorder_->events[0];
  EXPECT_EQ(std::get<std::string>(*update.Payload->Find("from")), "1.2.0");
  EXPECT_EQ(std::get<std::string>(*update.Payload->Find("to")), "1.3.0");
  // The new version travels twice, as "to" in the payload and as "argument_value" in the data.
  EXPECT_EQ(std::get<std::string>(*update.Data.Find("argument_value")), "1.3.0");
  EXPECT_EQ(std::get<std::string>(*update.Data.Find("screen_name")), "App_Start");
}

TEST_F(AnalyticsComposerTest, EventsReachTheServerWithTheTokenAndThePlatformSdk) {
  appInfo_->startCount = 2;
  auto& composer = Compose();
  composer.Initialize();
  // The listeners are null until composition registers them, so these calls also prove the wiring.
  remoteConfig_->listener->OnConfigSaved("abc");
  advertising_->listener->OnAdvertisingIdConsentGranted();
  loop_.StepFrames(30, kFrame);
  EXPECT_EQ(backend_.HitCount("/api/v4/events/log"), 0u) << "nothing goes out before the token";
  appInfo_->token = "tok-\"1\"";
  ASSERT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return !backend_.events_log().Batches().empty(); }));
  const auto batch = nlohmann::json::parse(backend_.events_log().Batches()[0].body);
  EXPECT_EQ(batch["token"], "tok-\"1\"");
  std::vector<std::string> names;
  // Server order matches sending order, although the three events waited for the token.
  for (const auto& record : batch["events"]) names.push_back(record["name"]);
  EXPECT_THAT(names, ElementsAre("App_Start_Time", "Remote_Config_Saved", "user_att_opt_in"));
  EXPECT_FALSE(batch["events"][0]["payload"].contains("memory_total")) << "start-up events are not MemoryInfo ones";
  EXPECT_THAT(firebase_->calls().lines(),
              ElementsAre("CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled true",
                          "LogEvent App_Start_Time time=120 unity=0 sysctl=900",
                          "LogEvent Remote_Config_Saved hash=\"abc\"", "LogEvent user_att_opt_in"));
  // Three events were sent, and the counter written to disk is 3.
  EXPECT_EQ(
      nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "Analytics/AnalyticsData.json"))["event_counter"],
      3);
}

TEST_F(AnalyticsComposerTest, PlainHttpToAnotherMachineIsRefused) {
  appInfo_->runtimeUri = "http://game.example.com/api/v4/";
  Compose();
  EXPECT_TRUE(log_.Contains("Refusing plain HTTP to a server other than this machine"));
  // Refusal does not stop composition: the proxy exists, and a send completes with 0 instead of
  // throwing.
  EXPECT_EQ(composer_->Proxy()->SendAnalyticsEventsAsync("{}").Result(), 0);
}

}  // namespace
}  // namespace Calmorren::Analytics
