/*
 * Runs a real GameServer client against a local TestBackend and checks the handshake: install or
 * init, the retries and their pauses, the stored token, and what sets off a reconnect. Tests
 * script faults on the backend, call Connect and pump the player loop, which moves both the
 * network and the game time on. Evidence comes from three places: the backend's list of
 * handshakes, the completed-call events caught by CallSink, and the captured log. Game time from
 * loop_ drives the retry pauses, while the separate clock_ drives the reconnect cooldown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include <fmt/format.h>

#include "backend/gameserver/game_server_fixture.h"
#include "engine/net/web_request.h"

namespace Calmorren::GameServer {
namespace {

using namespace testing;
using glimo::backend::GameServerRoutes;

// One completed-call event and the game time it arrived at.
struct Call {
  std::string name;
  std::int32_t status = 0;
  std::int32_t attempt = 0;
  std::int64_t startedMs = 0;  // the attempt's start, in game time
  std::int64_t error = 0;
  double arrivedAt = 0;
};

// Turns the two handshake events into Call records and ignores other events. Each record is
// stamped with the loop time at which the event reached the sink, which the pause checks use as
// the end of an attempt.
class CallSink final : public Analytics::IAnalyticsSink {
 public:
  explicit CallSink(engine::PlayerLoop& loop) : loop_(loop) {}
  void Initialize() override {}
  void SendEvent(Analytics::AnalyticsEvent& event) override {
    if (event.Name != "Install_Init_Call_Completed" && event.Name != "Init_Call_Completed") return;
    const auto& payload = *event.Payload;
    // The payload types are part of the check: std::get throws if, say, "http_code" is not a
    // 32-bit integer or "error" not a 64-bit one.
    calls.push_back({event.Name, std::get<std::int32_t>(*payload.Find("http_code")),
                     std::get<std::int32_t>(*payload.Find("count")),
                     std::get<std::int64_t>(*payload.Find("time_from_startup")),
                     std::get<std::int64_t>(*payload.Find("error")), loop_.time().time()});
  }
  std::vector<Call> calls;

 private:
  engine::PlayerLoop& loop_;
};

class GameServerTest : public ::testing::Test {
 protected:
  // Gives backend and client the same signature key and points the app at the backend. The address
  // must be set before Make, which reads it, and the hub is initialized before any client sends
  // events.
  GameServerTest() {
    backend_.game_server().SetSignatureKey(kSignatureKey);
    device_.appInfo->runtimeUri = backend_.BaseUrl() + "/api/v4/";
    device_.appInfo->signature = kSignatureKey;
    loggers_.Settings().SetLogLevel(Logging::LogLevel::Info);
    hub_->Init();
  }

  // Builds a new client on the same device, backend and sinks, so a token stored by one client is
  // seen by the next. The lifecycle, advertising id and attribution triggers are passed by
  // reference and must outlive the client.
  std::shared_ptr<GameServer> Make(std::optional<std::string> runtimeUri = std::nullopt) {
    auto connection = AppInfo::MakeServerConnection(
        runtimeUri.value_or(*device_.appInfo->runtimeUri), &loggers_, kSignatureKey,
        Http::UnityHttpConnection::Headers{{GameServerConstants::HostVersionHeader, GameServerConstants::HostVersion}});
    auto builder = std::make_shared<GameServerRequestBuilder>(device_.BuilderServices(), device_.Platform(),
                                                              loggers_.GetLogger({"KVRSDK", "GameServer"}));
    return std::make_shared<GameServer>(loggers_,
                                        GameServer::Services{builder, connection, remote_, device_.appInfo, hub_,
                                                             clock_, std::make_shared<LoopStartupTime>(loop_)},
                                        GameServer::Triggers{lifecycle_, *device_.advertisingId, *device_.attribution});
  }
  // Steps whole seconds of game time per frame while the network answers.
  bool Pump(const std::function<bool()>& done, double frameSeconds = 0.25) {
    return glimo::backend::PumpUntil(loop_, done, std::chrono::seconds(10), frameSeconds);
  }
  // Lets a stretch of game time go by, mostly to show that nothing further happens in it.
  void PumpGameSeconds(double seconds) {
    const double end = loop_.time().time() + seconds;
    Pump([&] { return loop_.time().time() >= end; });
  }
  // Lists the handshakes the backend has received since the test began. Tests that loop over cases
  // note the size first and compare only what was added.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& handshake : backend_.game_server().Handshakes()) paths.push_back(handshake.path);
    return paths;
  }
  const std::vector<Call>& Calls() const { return sink_->calls; }

  engine::LogCapture log_;
  // Declared ahead of sink_, which takes a reference to it, and sink_ in turn comes before hub_,
  // which is built with it. Members are initialized in declaration order, so this order has to
  // stay.
  engine::PlayerLoop loop_;
  mutable glimo::backend::TestBackend backend_;
  Logging::LoggerFactory loggers_;
  FakeDevice device_;
  FakeLifecycle lifecycle_;
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  std::shared_ptr<RecordingRemoteConfig> remote_ = std::make_shared<RecordingRemoteConfig>();
  std::shared_ptr<CallSink> sink_ = std::make_shared<CallSink>(loop_);
  std::shared_ptr<Analytics::IAnalytics> hub_ =
      Analytics::AnalyticsBuilder(std::make_shared<Analytics::testing::FakeAnalyticsProxy>())
          .WithGlobalSinks({sink_})
          .Build();
};

constexpr const char* kInstall = "/api/v4/install_init";
constexpr const char* kInit = "/api/v4/init";

// Follows one device through its first install and a later resume. The first request carries a
// null token, and the reply's token is stored and then sent back on the init route.
TEST_F(GameServerTest, AFreshInstallGetsItsTokenAccountAndSettingsAndLaterSendsInit) {
  const auto server = Make();
  // Connect only starts the work; the returned task completes while the loop is being pumped.
  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }));
  EXPECT_TRUE(connected.IsCompletedSuccessfully());

  const auto handshakes = backend_.game_server().Handshakes();
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0].path, kInstall);
  EXPECT_EQ(handshakes[0].signature, kSignatureKey);
  EXPECT_EQ(handshakes[0].hostVersion, "1.7.0");
  EXPECT_EQ(handshakes[0].contentType, "application/json");
  EXPECT_TRUE(nlohmann::json::parse(handshakes[0].body)["token"].is_null());

  const auto token = device_.appInfo->token;
  ASSERT_TRUE(token && !token->empty());
  EXPECT_TRUE(backend_.game_server().IsIssued(*token));
  ASSERT_TRUE(device_.appInfo->accountInfo);
  EXPECT_EQ(device_.appInfo->accountInfo->PublicId, "player-1");
  ASSERT_EQ(remote_->fetched.size(), 1u);
  ASSERT_TRUE(remote_->fetched[0]);
  EXPECT_TRUE(nlohmann::json::parse(*remote_->fetched[0]).is_object());
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].name, "Install_Init_Call_Completed");
  EXPECT_EQ(Calls()[0].status, 200);
  EXPECT_EQ(Calls()[0].attempt, 1);
  EXPECT_EQ(Calls()[0].error, 0);

  // Moves the cooldown clock past its limit before the resume. Raising pause with false means the
  // app came back.
  clock_->Advance(121);
  lifecycle_.pause.Raise(false);
  ASSERT_TRUE(Pump([&] { return Calls().size() == 2; }));
  EXPECT_EQ(Paths().back(), kInit);
  EXPECT_EQ(nlohmann::json::parse(backend_.game_server().Handshakes().back().body)["token"], *token);
  EXPECT_EQ(Calls()[1].name, "Init_Call_Completed");
  EXPECT_EQ(Calls()[1].status, 200);

  // Neither the issued token nor the signature key may appear in any captured line, successful
  // requests included.
  for (const auto& line : log_.Messages()) {
    EXPECT_EQ(line.find(*token), std::string::npos) << line;
    EXPECT_EQ(line.find(kSignatureKey), std::string::npos) << line;
  }
}

TEST_F(GameServerTest, FailedRepliesAreRetriedAfterGrowingPausesUntilOneSucceeds) {
  using Fault = GameServerRoutes::Fault;
  // In the positional faults the first number is the reply delay in milliseconds, the second the
  // status and the third the error code. Each case lists the routes and statuses in attempt order.
  // A 200 can still be a failed attempt, as with broken JSON or a missing token, and status 0
  // means no complete reply arrived.
  const struct {
    const char* name;
    std::optional<std::string> storedToken;
    std::vector<Fault> faults;
    std::vector<std::string> paths;
    std::vector<int> statuses;
  } cases[] = {
      {"an unknown token is dropped and the next attempt installs", "stale", {}, {kInit, kInstall}, {422, 200}},
      {"server errors",
       std::nullopt,
       {{0, 500}, {0, 500}, {0, 500}},
       {kInstall, kInstall, kInstall, kInstall},
       {500, 500, 500, 200}},
      {"a 2xx that is not JSON", std::nullopt, {{.malformed = true}}, {kInstall, kInstall}, {200, 200}},
      {"an install reply without a token", std::nullopt, {{.noToken = true}}, {kInstall, kInstall}, {200, 200}},
      {"a reply cut short", std::nullopt, {{.drop = true}}, {kInstall, kInstall}, {0, 200}},
      {"a 422 with another code", std::nullopt, {{0, 422, 4000}}, {kInstall, kInstall}, {422, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.game_server().ScriptFaults(c.faults);
    const std::size_t before = Paths().size();
    // Attempt numbers and statuses are compared from index 0, so the previous case's calls have to
    // go.
    sink_->calls.clear();
    // A stored token makes the client start with init, and no token makes it start with install.
    // "stale" is answered with 422, dropped, and followed by an install.
    device_.appInfo->token = c.storedToken;
    const auto server = Make();
    const auto connected = server->Connect();
    ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }, 0.5));

    const auto paths = Paths();
    EXPECT_THAT(std::vector<std::string>(paths.begin() + static_cast<long>(before), paths.end()),
                ::testing::ElementsAreArray(c.paths));
    ASSERT_EQ(Calls().size(), c.statuses.size());
    for (std::size_t i = 0; i < Calls().size(); ++i) {
      EXPECT_EQ(Calls()[i].status, c.statuses[i]) << "attempt " << i + 1;
      EXPECT_EQ(Calls()[i].attempt, static_cast<int>(i) + 1);
      if (i == 0) continue;
      // From the reply before to this attempt's start: its pause, within a frame.
      const double pause = static_cast<double>(Calls()[i].startedMs) / 1000.0 - Calls()[i - 1].arrivedAt;
      // The pause grows by 10 s per failure: 10 s before attempt 2, 20 s before attempt 3 and 30 s
      // before attempt 4. The lower bound allows for millisecond rounding. The upper one adds a
      // 0.5 s frame, since an attempt can start only on a frame.
      EXPECT_GE(pause, 10.0 * static_cast<double>(i) - 0.001) << "pause before attempt " << i + 1;
      EXPECT_LE(pause, 10.0 * static_cast<double>(i) + 0.501) << "pause before attempt " << i + 1;
    }
    EXPECT_TRUE(device_.appInfo->token && !device_.appInfo->token->empty());
  }
  // The log is not cleared between cases, so these checks cover all of them together.
  EXPECT_TRUE(log_.Contains("Failed to connect to Game Server. Attempt: 1 Status code: 422"));
  // No reply: the line says why.
  EXPECT_TRUE(log_.Contains("Failed to connect to Game Server. Attempt: 1 Status code: 0 (transfer closed"));
  // The cut-short install reply held a token: no line may show it.
  const std::regex issuedToken(R"("token":\s*"[0-9a-f]{32}")");
  for (const auto& line : log_.Messages()) EXPECT_FALSE(std::regex_search(line, issuedToken)) << line;
}

// The limit is inclusive. A token of exactly kMaxTokenBytes is stored after one install, while one
// byte more, or 1048576 bytes, fails the attempt, and the next install stores a regular 32-byte
// token.
TEST_F(GameServerTest, AnInstallTokenPastTheBoundIsRefusedAndTheNextAttemptInstallsAgain) {
  const struct {
    std::size_t bytes;
    std::vector<std::string> paths;
    std::size_t kept;
  } cases[] = {
      {GameServer::kMaxTokenBytes, {kInstall}, GameServer::kMaxTokenBytes},
      {GameServer::kMaxTokenBytes + 1, {kInstall, kInstall}, 32},
      {std::size_t{1} << 20, {kInstall, kInstall}, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    log_.Clear();
    backend_.game_server().ScriptFaults({{.tokenBytes = c.bytes}});
    const std::size_t before = Paths().size();
    // The previous case left a token behind. Without the reset the client would send init, and no
    // install reply would be tested.
    device_.appInfo->token.reset();
    const auto server = Make();
    const auto connected = server->Connect();
    ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }, 0.5));
    const auto paths = Paths();
    EXPECT_THAT(std::vector<std::string>(paths.begin() + static_cast<long>(before), paths.end()),
                ::testing::ElementsAreArray(c.paths));
    ASSERT_TRUE(device_.appInfo->token);
    EXPECT_EQ(device_.appInfo->token->size(), c.kept);
    // Compares two booleans: the refusal line must be there for the oversized tokens and must be
    // missing for the one at the limit.
    EXPECT_EQ(log_.Contains(fmt::format("the install reply's token is {} bytes, more than 4096", c.bytes)),
              c.bytes > GameServer::kMaxTokenBytes);
  }
}

TEST_F(GameServerTest, PausesStopGrowingAtTheCooldownCap) {
  backend_.game_server().ScriptFaults({{0, 500}, {0, 500}, {0, 500}});
  const auto server = Make();
  server->SetMaxReconnectionCooldown(std::chrono::seconds(20));
  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }, 0.5));
  ASSERT_EQ(Calls().size(), 4u);
  // Without the cap the third pause would be 30 s. With a cap of 20 s the series is 10, 20, 20.
  const double expected[] = {10, 20, 20};
  for (std::size_t i = 1; i < Calls().size(); ++i) {
    const double pause = static_cast<double>(Calls()[i].startedMs) / 1000.0 - Calls()[i - 1].arrivedAt;
    // Centred half a 0.5 s frame above the nominal pause: for 10 s the accepted range is 9.99 to
    // 10.51 s.
    EXPECT_NEAR(pause, expected[i - 1] + 0.25, 0.26) << "pause before attempt " << i + 1;
  }
}

// A JSON null for the settings still leads to one HandleFetchedConfig call, but with nullopt and
// not with the text "null".
TEST_F(GameServerTest, AReplyWithoutSettingsHandsOverNoDocument) {
  backend_.game_server().SetSettings("null");
  const auto server = Make();
  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }));
  ASSERT_EQ(remote_->fetched.size(), 1u);
  EXPECT_EQ(remote_->fetched[0], std::nullopt);
}

TEST_F(GameServerTest, ABodyThatCannotBeBuiltFailsTheAttemptAndIsRetried) {
  // The first body build throws inside GetInstalledApps and the second succeeds. The failure
  // counts as attempt 1, so it is followed by the usual 10 s pause although the backend saw no
  // request.
  device_.crossPromotion->failures = 1;
  const auto server = Make();
  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }, 0.5));
  EXPECT_EQ(Paths().size(), 1u) << "nothing was sent for the failed build";
  EXPECT_GE(loop_.time().time(), 10.0) << "the retry waited its pause";
  EXPECT_TRUE(log_.Contains("Attempt: 1 The request could not be made: plug-in gone"));
}

// Destroys the client at the two points where its handshake is suspended. A continuation that ran
// on afterwards would send another install or touch a destroyed object.
TEST_F(GameServerTest, AClientDestroyedMidHandshakeNeverResumes) {
  using Fault = GameServerRoutes::Fault;
  const struct {
    const char* name;
    Fault fault;
    bool duringPause;  // else while the request is out
  } cases[] = {
      {"during its pause", {0, 500}, true},
      {"while its request is out", {300, 500}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.game_server().ScriptFaults({c.fault});
    const std::size_t before = backend_.HitCount(kInstall);
    auto server = Make();
    auto connected = server->Connect();
    // A recorded call means the 500 reply was processed and the pause has begun. For the other
    // case a new hit is enough, because the backend holds that reply for 300 ms.
    ASSERT_TRUE(Pump([&] { return c.duringPause ? !Calls().empty() : backend_.HitCount(kInstall) > before; }));
    server.reset();
    // A second of real time, long enough for the reply and many pauses.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // Ends on real time, unlike the other waits, because the held reply arrives after real
    // milliseconds. Game time runs on meanwhile, so a surviving retry would have its pause over
    // and show up as a hit.
    Pump([&] { return std::chrono::steady_clock::now() >= end; });
    EXPECT_FALSE(connected.IsCompletedSuccessfully());
    EXPECT_EQ(backend_.HitCount(kInstall), before + 1) << "no attempt after the client is gone";
    // Clears any fault left over so that the next case starts from its own script.
    backend_.game_server().ScriptFaults({});
    sink_->calls.clear();
  }
}

// A ban is final. The task completes, but there is no retry, no token and no settings handed over.
TEST_F(GameServerTest, ABannedPlayerEndsTheConnectionWithoutStoringAnything) {
  backend_.game_server().ScriptFaults({{0, 422, GameServerErrorCodes::UserBanned}});
  const auto server = Make();
  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }));
  // Three times the first 10 s pause, so a retry that was wrongly scheduled would have been seen
  // by now.
  PumpGameSeconds(30);
  EXPECT_EQ(Paths().size(), 1u) << "no further attempt";
  EXPECT_EQ(device_.appInfo->token, std::nullopt);
  EXPECT_TRUE(remote_->fetched.empty());
  EXPECT_TRUE(log_.Contains("Failed to connect to Game Server. User is banned."));
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].error, GameServerErrorCodes::UserBanned);
}

TEST_F(GameServerTest, AResumeReconnectsOnlyOnceTheCooldownHasPassed) {
  const auto server = Make();
  lifecycle_.pause.Raise(false);
  PumpGameSeconds(1);
  EXPECT_TRUE(Paths().empty()) << "triggers wait for the first explicit connect";

  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }));
  // At 60 s since the connect neither trigger may reconnect. Another 61 s makes 121 s, and then
  // one does.
  clock_->Advance(60);
  lifecycle_.pause.Raise(false);
  lifecycle_.focus.Raise(true);
  PumpGameSeconds(2);
  // Still one handshake, and focus must be held back by the cooldown just as the resume is.
  EXPECT_EQ(Paths().size(), 1u);

  clock_->Advance(61);
  lifecycle_.pause.Raise(false);
  lifecycle_.focus.Raise(true);  // joins the resume's handshake
  ASSERT_TRUE(Pump([&] { return Paths().size() == 2; }));
  // Keeps pumping after the second handshake so that a third, started by the focus event, would
  // have time to appear.
  PumpGameSeconds(2);
  EXPECT_THAT(Paths(), ::testing::ElementsAre(kInstall, kInit));
  EXPECT_TRUE(log_.Contains("Application resumed. Reconnecting."));
}

TEST_F(GameServerTest, ConcurrentConnectsShareOneHandshake) {
  const auto server = Make();
  const auto first = server->Connect();
  const auto second = server->Connect();
  // Both callers must see their task complete, although only one request was sent.
  ASSERT_TRUE(Pump([&] { return first.IsCompleted() && second.IsCompleted(); }));
  EXPECT_EQ(Paths().size(), 1u);
  EXPECT_TRUE(log_.Contains("Connection already in progress. Join the existing connection attempt"));
}

TEST_F(GameServerTest, AnAdvertisingIdChangeDuringARetryJoinsTheRunningLoop) {
  device_.advertisingId->AdvertisingIdChanged().Raise("early");
  const auto server = Make();
  PumpGameSeconds(1);
  EXPECT_TRUE(Paths().empty()) << "a change before the first connect is ignored";

  // Three failures keep the loop retrying, and the third reply is held for 400 ms so the id can
  // change while that request is out.
  backend_.game_server().ScriptFaults({{0, 500}, {0, 500}, {400, 500}});
  const auto connected = server->Connect();
  // Waits for the backend to receive the third attempt, after pauses of 10 s and 20 s.
  ASSERT_TRUE(Pump([&] { return backend_.HitCount(kInstall) == 3; }, 0.5));
  device_.advertisingId->AdvertisingIdChanged().Raise("new-id");
  ASSERT_TRUE(Pump([&] { return connected.IsCompleted(); }, 0.5));
  // The expected total is four: three failures and one success. A second loop started by the
  // change would add a handshake within these 60 s.
  PumpGameSeconds(60);
  EXPECT_EQ(Paths().size(), 4u) << "the reconnect joined the loop instead of starting another";
  EXPECT_TRUE(log_.Contains("Advertising ID changed. Reconnecting."));
}

TEST_F(GameServerTest, AServerThatNeverAnswersTimesOutAndIsRetried) {
  // The default timeout is shared by all web requests in the process, so it is saved here and has
  // to be put back.
  const double saved = engine::WebRequest::DefaultTimeoutSeconds();
  engine::WebRequest::SetDefaultTimeoutSeconds(0.3);
  backend_.game_server().ScriptFaults({{.delayMs = 3000}});
  const auto server = Make();
  const auto connected = server->Connect();
  const bool done = Pump([&] { return connected.IsCompleted(); }, 0.5);
  // Restored before the assertion, because a failing ASSERT returns from the test at once and
  // would leave the short timeout to later tests.
  engine::WebRequest::SetDefaultTimeoutSeconds(saved);
  ASSERT_TRUE(done);
  ASSERT_EQ(Calls().size(), 2u);
  // The 0.3 s timeout ends the attempt long before the 3 s reply, which is reported as status 0.
  // The second attempt is answered normally.
  EXPECT_EQ(Calls()[0].status, 0);
  EXPECT_EQ(Calls()[1].status, 200);
}

TEST_F(GameServerTest, WithNoServerAttemptsGoOnWhileTheLoopRuns) {
  const auto server = Make("http://127.0.0.1:1/api/v4/");
  const auto connected = server->Connect();
  // Connect never completes without a server, so the test waits for two reported attempts and not
  // for the task.
  ASSERT_TRUE(Pump([&] { return Calls().size() >= 2; }, 0.5));
  EXPECT_FALSE(connected.IsCompleted());
  EXPECT_EQ(Calls()[0].status, 0);
  EXPECT_EQ(Calls()[1].attempt, 2);
}

TEST_F(GameServerTest, TheServerRefusesAWrongSignature) {
  device_.appInfo->token.reset();
  // Changes only the backend's key. The client made below still signs with kSignatureKey, so its
  // first request gets 401.
  backend_.game_server().SetSignatureKey("another key");
  const auto server = Make();
  const auto connected = server->Connect();
  ASSERT_TRUE(Pump([&] { return !Calls().empty(); }));
  EXPECT_EQ(Calls()[0].status, 401);
  // A refused signature is handled as a failed attempt: the task stays open and no token is
  // stored.
  EXPECT_FALSE(connected.IsCompleted());
  EXPECT_EQ(device_.appInfo->token, std::nullopt);
}

}  // namespace
}  // namespace Calmorren::GameServer
