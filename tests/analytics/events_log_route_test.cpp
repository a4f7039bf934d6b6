/*
 * Posts event batches through the real poster and HTTP connection to a test backend and checks the
 * status that comes back. The backend checks a batch first and only then takes an answer from its
 * script, so rejected bodies do not use up scripted statuses. Accepted batches are kept in memory
 * and their records are written to a file, one JSON object per line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/analytics_events_poster.h"
#include "backend/test_backend.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"

namespace Calmorren::Analytics {
namespace {

// The member order matters: the case that puts name before id is answered with 400.
constexpr const char* kRecord =
    R"({"id":1,"name":"App_Start","game_type":null,"screen_name":null,"argument_type":null,"argument_value":null,)"
    R"("subgame":null,"payload":null,"created_at":"2026-03-01T12:00:00.0000000Z","app_version":"1.0.0",)"
    R"("offline":false,"session_id":0})";

std::string Batch(const std::string& token, const std::string& records) {
  // Both arguments are pasted in unescaped, so records must already be JSON objects separated by
  // commas.
  return R"({ "wifi" : true, "token" : ")" + token + R"(", "events" : [)" + records + "] }";
}

constexpr const char* kKey = "events-route-test-signature";

class EventsLogRouteTest : public ::testing::Test {
 protected:
  EventsLogRouteTest() {
    // The server gets the same key as the connection inside poster_, and the token that the
    // accepted batches carry.
    backend_.game_server().SetSignatureKey(kKey);
    backend_.game_server().Issue("t");
  }
  int Post(std::string body) {
    const auto task = poster_.Post(std::move(body));
    // The request makes progress only while the loop is pumped, so the result is read after this
    // wait.
    EXPECT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
  // Must stay below backend_, since members are built in declaration order and this one asks
  // backend_ for its URL.
  AnalyticsEventsPoster poster_{std::make_shared<Http::UnityHttpConnection>(backend_.Url("/api/v4/"), nullptr, kKey)};
};

TEST_F(EventsLogRouteTest, ChecksTheBatchBeforeAnsweringItsScript) {
  const struct {
    const char* what;
    std::string body;
    int status;
  } cases[] = {
      {"not JSON", "{ \"wifi\" : ", 400},
      {"no events", R"({"wifi":true,"token":"t"})", 400},
      {"a record out of order",
       Batch("t", R"({"name":"A","id":1,"game_type":null,"screen_name":null,"argument_type":null,)"
                  R"("argument_value":null,"subgame":null,"payload":null,"created_at":"x","app_version":"1",)"
                  R"("offline":false,"session_id":0})"),
       400},
      {"a record missing members", Batch("t", R"({"id":1,"name":"A"})"), 400},
      {"no token", Batch("", kRecord), 401},
      {"a good batch", Batch("t", kRecord), 503},
      {"a good batch after the script", Batch("t", std::string(kRecord) + ", " + kRecord), 200},
  };
  // The five bad bodies get their own 400 or 401 and leave this 503 for the first good batch; the
  // next good one finds the script used up and gets 200.
  backend_.events_log().ScriptStatuses({503});
  const auto record = folder_.path() / "events.jsonl";
  backend_.events_log().RecordTo(record);
  for (const auto& c : cases) EXPECT_EQ(Post(c.body), c.status) << c.what;

  const auto batches = backend_.events_log().Batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].status, 503);
  std::ifstream lines(record);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["event"]["name"], "App_Start");
    EXPECT_FALSE(json.contains("token"));
  }
  // One record from the batch answered 503 plus two from the batch answered 200: a scripted
  // failure does not stop recording.
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace Calmorren::Analytics
