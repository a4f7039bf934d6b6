/*
 * Runs the analytics, attribution and game server composers together against an in-process
 * backend, with fakes for the device, clock, lifecycle and remote config. A test adjusts the
 * backend or device_ first, then calls Boot(), pumps loop_ until a condition holds, and checks
 * what the server received, what was logged and what the app info now holds. The app info is the
 * shared state: the token a handshake brings appears there and then in the analytics batches. The
 * parameterised suite at the end repeats the boot with one route redirected to a second backend.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "analytics/host/analytics_composer.h"
#include "backend/attribution/attribution_composer.h"
#include "backend/gameserver/game_server_composer.h"
#include "backend/gameserver/game_server_fixture.h"
#include "backend/identity/identity_fixture.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "platform/android/desktop_plug_ins.h"

namespace Calmorren::GameServer {
namespace {

using namespace testing;
using glimo::backend::GameServerRoutes;
using Json = nlohmann::json;

// The SDK host's order: analytics, attribution, then the game server, each
// initialised in creation order; the game on the desktop plug-ins.
class HostComposersTest : public ::testing::Test {
 protected:
  // Both sides get the same signature key, without which the loopback server answers 401. Nothing
  // is started here, so a test can still replace the URI, an identifier or the settings before
  // Boot().
  HostComposersTest() {
    platform::android::RegisterDesktopPlugIns(engine::android::JavaClassRegistry::Default());
    backend_.game_server().SetSignatureKey(kSignatureKey);
    device_.appInfo->runtimeUri = backend_.BaseUrl() + "/api/v4/";
    device_.appInfo->signature = kSignatureKey;
    loggers_.Settings().SetLogLevel(Logging::LogLevel::Info);
  }
  // Each composer takes something from the one before: attribution dereferences the analytics
  // object, and the game server needs that object and the attribution manager. All three therefore
  // exist before the first Initialize() runs.
  void Boot() {
    analytics_.emplace(loggers_, device_.appInfo, startup_, device_.deviceInfo, remote_, device_.advertisingId,
                       std::make_shared<platform::firebase::FirebaseAnalytics>());
    // Set before any Initialize(), so the initSdk call is in the file the first test searches.
    sdk_->calls().WriteTo(folder_.path() / "calls.log");
    attribution_.emplace(remote_, device_.appInfo, nullptr, loggers_, *analytics_->Analytics(), sdk_);
    gameServer_.emplace(GameServerComposer::Needs{
        loggers_, clock_, device_.deviceInfo, device_.appInfo, startup_, device_.session, device_.advertisingId,
        remote_, analytics_->Analytics(), lifecycle_, attribution_->AttributionManager()});
    analytics_->Initialize();
    attribution_->Initialize();
    gameServer_->Initialize();
  }
  std::vector<GameServerRoutes::Handshake> Handshakes() const { return backend_.game_server().Handshakes(); }
  // Lets the analytics posts still in flight finish before the loop goes.
  void Drain() {
    // The predicate counts its own calls and turns true on the 401st, so the wait is measured in
    // polls of the loop and not in an event.
    int frames = 0;
    glimo::backend::PumpUntil(loop_, [&] { return ++frames > 400; });
  }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder folder_;
  engine::PlayerLoop loop_;
  // Mutable so that the const Handshakes() can call game_server() on it.
  mutable glimo::backend::TestBackend backend_;
  Logging::LoggerFactory loggers_;
  FakeDevice device_;
  std::shared_ptr<FakeLifecycle> lifecycle_ = std::make_shared<FakeLifecycle>();
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  std::shared_ptr<AppInfo::IStartupTimeProvider> startup_ = std::make_shared<Analytics::testing::FakeStartupTime>();
  std::shared_ptr<Analytics::testing::FakeRemoteConfigProvider> remote_ =
      std::make_shared<Analytics::testing::FakeRemoteConfigProvider>();
  std::shared_ptr<platform::adjust::AdjustSdk> sdk_ = std::make_shared<platform::adjust::AdjustSdk>();
  // Declared last and so destroyed first, in reverse: the game server, then attribution, then
  // analytics, while the loop, backend and fakes above still exist.
  std::optional<Analytics::AnalyticsComposer> analytics_;
  std::optional<Attribution::AttributionComposer> attribution_;
  std::optional<GameServerComposer> gameServer_;
};

TEST_F(HostComposersTest, TheHandshakeTokenReachesTheAnalyticsBatches) {
  const auto record = folder_.path() / "events.jsonl";
  // Recording starts before Boot() so that the file covers the first batch too.
  backend_.events_log().RecordTo(record);
  Boot();
  EXPECT_TRUE(sdk_->started()) << "the hub's opening starts attribution";
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return !backend_.events_log().Batches().empty(); }, std::chrono::seconds(10), 0.25));
  const auto handshakes = Handshakes();
  // An assertion that stops the test, because the next lines index element 0.
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0].path, "/api/v4/install_init");
  EXPECT_EQ(handshakes[0].hostVersion, "1.7.0");
  const auto token = device_.appInfo->token;
  ASSERT_TRUE(token);
  const Json batch = Json::parse(backend_.events_log().Batches()[0].body);
  EXPECT_EQ(batch["token"], *token);
  std::vector<std::string> names;
  for (const auto& event : batch["events"]) names.push_back(event["name"]);
  EXPECT_NE(std::find(names.begin(), names.end(), "App_First_Open"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Install_Init_Call_Completed"), names.end());
  // The record holds one JSON object per line, so every line is parsed by itself.
  std::istringstream lines(Calmorren::Testing::ReadFile(record));
  for (std::string line; std::getline(lines, line);) EXPECT_EQ(Json::parse(line)["token_issued"], true) << line;
  EXPECT_NE(Calmorren::Testing::ReadFile(folder_.path() / "calls.log").find("initSdk"), std::string::npos);
  Drain();
}

TEST_F(HostComposersTest, AFirstAttributionIsSavedAndTheGameServerReconnectsWithIt) {
  Boot();
  // The token shows that the first handshake was answered. Delivered after it, the attribution is
  // a change for a connected client, and handshake number two can only be the reconnect.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return device_.appInfo->token.has_value(); }, std::chrono::seconds(10), 0.25));
  platform::adjust::AdjustAttribution attribution;
  attribution.network = "organic";
  attribution.campaign = "spring";
  sdk_->DeliverAttribution(attribution);
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return Handshakes().size() == 2; }, std::chrono::seconds(10), 0.25));
  const auto second = Handshakes()[1];
  // With a token already held the client goes to init, not install_init, so the install is not
  // made twice.
  EXPECT_EQ(second.path, "/api/v4/init");
  EXPECT_EQ(Json::parse(second.body)["attribution"]["adjust"]["campaign"], "spring");
  EXPECT_TRUE(log_.Contains("Attribution changed. Reconnecting."));
  Drain();
}

TEST_F(HostComposersTest, PlainHttpToAnotherHostIsNeverContacted) {
  // The .invalid domain is reserved and never resolves, so the test reaches no real host even if a
  // request were tried.
  device_.appInfo->runtimeUri = "http://gameserver.invalid/api/v4/";
  Boot();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return log_.Contains("Status code: 0"); }, std::chrono::seconds(10), 0.25));
  // Status code 0 only says that no HTTP answer came; this line tells a refusal from a failed
  // connection.
  EXPECT_TRUE(log_.Contains("Refusing plain HTTP to a server other than this machine"));
  EXPECT_TRUE(Handshakes().empty());
  Drain();
}

TEST_F(HostComposersTest, TheHandshakeLogLinesMaskTheDeviceIdentifiers) {
  device_.appInfo->idfv = "vendor-id-of-this-device";
  Boot();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return device_.appInfo->token.has_value(); }, std::chrono::seconds(10), 0.25));
  EXPECT_TRUE(log_.Contains(R"("idfa":"********")"));
  EXPECT_TRUE(log_.Contains(R"("idfv":"********")"));
  for (const auto& line : log_.Messages()) {
    EXPECT_EQ(line.find("vendor-id-of-this-device"), std::string::npos) << line;
    // The quotes are part of the pattern, so it matches a whole JSON string value and not a longer
    // word containing the same letters.
    EXPECT_EQ(line.find(R"("ad-id")"), std::string::npos) << line;
  }
  Drain();
}

TEST_F(HostComposersTest, AHugeConfigurationIsNotLoggedWhole) {
  // The reply's settings hold a single string of 100,000 characters, far more than one log line
  // should carry.
  backend_.game_server().SetSettings(Json{{"notes", std::string(100'000, 'n')}}.dump());
  Boot();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return device_.appInfo->token.has_value(); }, std::chrono::seconds(10), 0.25));
  // Drained before counting, so lines logged after the token arrived are measured as well.
  Drain();
  std::size_t total = 0;
  for (const auto& line : log_.Messages()) {
    total += line.size();
    // The 64 bytes leave room for what is added to a shortened line beyond the limit itself. On
    // failure only the first 200 characters are printed.
    EXPECT_LE(line.size(), engine::Log::kMaxLineBytes + 64) << line.substr(0, 200);
  }
  EXPECT_TRUE(log_.Contains(" bytes in all)"));
  // The total is only written to the test report; no limit is checked on it.
  RecordProperty("log_bytes", static_cast<int>(total));
}

struct RedirectedRoute {
  const char* path;
  int status;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// A failing case then reads "307 /api/v4/events/log" instead of raw bytes.
void PrintTo(const RedirectedRoute& route, std::ostream* out) { *out << route.status << " " << route.path; }

class HostComposersRedirectTest : public HostComposersTest, public ::testing::WithParamInterface<RedirectedRoute> {};

// The signature header, the token, the advertising id and the events would
// all go to whatever server a redirect names.
TEST_P(HostComposersRedirectTest, NothingReachesTheServerARedirectNames) {
  glimo::backend::TestBackend elsewhere;
  // The second server knows the same key, so a followed request would pass its signature check and
  // show up in its lists too.
  elsewhere.game_server().SetSignatureKey(kSignatureKey);
  const std::string path = GetParam().path;
  backend_.Redirect(path, elsewhere.Url(path), GetParam().status);
  Boot();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return backend_.HitCount(path) > 0; }, std::chrono::seconds(10), 0.25));
  // A zero count means something only after a followed request has had time to arrive.
  Drain();
  for (const char* route : {"/api/v4/install_init", "/api/v4/init", "/api/v4/events/log"})
    EXPECT_EQ(elsewhere.HitCount(route), 0u) << route;
  EXPECT_TRUE(elsewhere.game_server().Handshakes().empty());
  EXPECT_TRUE(elsewhere.events_log().Batches().empty());
}

// A client may turn a POST into a GET on 302, while 307 keeps the method and body, so the
// handshake is tried with both. The events route is reached only after a handshake that succeeded.
INSTANTIATE_TEST_SUITE_P(Routes, HostComposersRedirectTest,
                         ::testing::Values(RedirectedRoute{"/api/v4/install_init", 302},
                                           RedirectedRoute{"/api/v4/install_init", 307},
                                           RedirectedRoute{"/api/v4/events/log", 307}));

}  // namespace
}  // namespace Calmorren::GameServer
