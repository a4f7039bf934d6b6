/*
 * Runs a PushTokenSender against a local test backend over a real HTTP connection and reads back
 * what the backend recorded. A test hands the sender a token and permission pair, pumps the player
 * loop until enough submissions have arrived, then checks their bodies, statuses and log lines.
 * The sender posts a pair when it differs from the last one handled, and keeps retrying a refused
 * post until it is accepted.
 */
#include "device/push/push_token_sender.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/test_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"

namespace Calmorren::PushNotifications {
namespace {

constexpr const char* kToken = "fcm-token-0123456789-abcdef";

class PushTokenSenderTest : public ::testing::Test {
 protected:
  PushTokenSenderTest() { loggers_.Settings().SetLogLevel(Logging::LogLevel::Info); }

  // Parses into ordered_json, which keeps the members in the order they had in the body, so a test
  // can compare key order as well as values.
  std::vector<nlohmann::ordered_json> Bodies() const {
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& submission : backend_.push_tokens().Submissions())
      bodies.push_back(nlohmann::ordered_json::parse(submission.body));
    return bodies;
  }
  bool WaitForSubmissions(std::size_t count) {
    return glimo::backend::PumpUntil(loop_, [&] { return backend_.push_tokens().Submissions().size() >= count; });
  }
  // Lets a reply arrive and the sender settle.
  void Settle() {
    // Only a post beyond those already counted ends the wait early, so a quiet sender uses up the
    // full 300 ms. The result is dropped on purpose: an unwanted post shows up in the size checks
    // that follow.
    const auto start = backend_.push_tokens().Submissions().size();
    glimo::backend::PumpUntil(
        loop_, [&] { return backend_.push_tokens().Submissions().size() > start; }, std::chrono::milliseconds(300));
  }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  mutable glimo::backend::TestBackend backend_;
  Logging::LoggerFactory loggers_;
  // Declared last because it is built from backend_ and loggers_, and so is destroyed before them.
  PushTokenSender sender_{std::make_shared<Proxy::Host::PushTokenSubmitter>(
                              std::make_shared<Http::UnityHttpConnection>(backend_.BaseUrl(), &loggers_),
                              [] {
                                return Proxy::Host::PushAppIdentity{"glimo-app", "install-42", "release"};
                              }),
                          "Android OS 14 / API-34", loggers_};
};

TEST_F(PushTokenSenderTest, OnePostWithTheSixKeysPerChangedPair) {
  sender_.SendPushToken(std::nullopt, PermissionStatus::NotDetermined);  // the starting pair: nothing to send
  sender_.SendPushToken(kToken, PermissionStatus::Authorized);
  ASSERT_TRUE(WaitForSubmissions(1));
  // Were this repeat posted, the Denied pair would no longer be the second body and the count of 2
  // below would fail.
  sender_.SendPushToken(kToken, PermissionStatus::Authorized);  // unchanged
  Settle();
  sender_.SendPushToken(std::nullopt, PermissionStatus::Denied);
  ASSERT_TRUE(WaitForSubmissions(2));
  Settle();

  const auto bodies = Bodies();
  ASSERT_EQ(bodies.size(), 2u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : bodies[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "install_id", "push_token", "permission_level", "os",
                                            "build_variant"}));
  EXPECT_EQ(bodies[0]["app_id"], "glimo-app");
  EXPECT_EQ(bodies[0]["install_id"], "install-42");
  EXPECT_EQ(bodies[0]["push_token"], kToken);
  EXPECT_EQ(bodies[0]["permission_level"], "Authorized");
  EXPECT_EQ(bodies[0]["os"], "Android OS 14 / API-34");
  EXPECT_EQ(bodies[0]["build_variant"], "release");
  EXPECT_TRUE(bodies[1]["push_token"].is_null()) << "Denied sends a null token";
  EXPECT_EQ(bodies[1]["permission_level"], "Denied");
  EXPECT_FALSE(log_.Contains(kToken)) << "the token is never logged";
  // The masked form keeps just the last four characters of kToken.
  EXPECT_TRUE(log_.Contains("token: ****cdef"));
}

TEST_F(PushTokenSenderTest, RefusedSubmissionIsRetriedUntilAccepted) {
  // The first post gets 500 and the second 503; the script is then used up and the third is
  // answered with 200.
  backend_.push_tokens().ScriptStatuses({500, 503});
  sender_.SendPushToken(kToken, PermissionStatus::Authorized);
  ASSERT_TRUE(WaitForSubmissions(1));
  // Retries wait 5 s, then 10 s of game time.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return backend_.push_tokens().Submissions().size() >= 3; }, std::chrono::seconds(5), 0.5));
  const auto submissions = backend_.push_tokens().Submissions();
  EXPECT_EQ(submissions[0].status, 500);
  EXPECT_EQ(submissions[1].status, 503);
  EXPECT_EQ(submissions[2].status, 200);
  std::size_t warnings = 0;
  // The comparison adds 1 for a matching line and 0 otherwise, so two refusals must still give a
  // total of 1.
  for (const auto& line : log_.Messages()) warnings += line.find("Push token submission failed") != std::string::npos;
  EXPECT_EQ(warnings, 1u) << "a run of failures is logged once";
  Settle();
  sender_.SendPushToken(kToken, PermissionStatus::Authorized);
  Settle();
  EXPECT_EQ(backend_.push_tokens().Submissions().size(), 3u) << "the accepted pair is not sent again";
}

}  // namespace
}  // namespace Calmorren::PushNotifications
