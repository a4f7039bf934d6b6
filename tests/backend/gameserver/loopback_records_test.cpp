/*
 * Checks the JSON-lines files the loopback backend writes about handshakes, triggers, campaigns
 * and payments. The fixture turns recording on before the first request; each test posts a fixed
 * sequence and then reads the files back, relying on the lines being in request order. Besides the
 * outcomes, the tests search the recorded text for values that must not be in it: the token, the
 * advertising id, the signature key and raw receipts.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/gameserver/loopback_install_body.h"
#include "backend/test_backend.h"
#include "engine/prefs/scoped_data_folder.h"
#include "platform/store/store_receipt.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "records-test-signature";
constexpr const char* kAdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";

// A null token makes the body an install and a string one an init. The advertising id is always
// filled in, as searching the records for it would prove nothing if it had not been sent.
Json HandshakeBody(const Json& token) {
  Json body = InstallBody();
  body["token"] = token;
  body["idfa"] = kAdvertisingId;
  return body;
}

// Passing null for the triggers gives a request that fires none, which the init and payment calls
// use.
Json LiveOpsBody(Json triggers) {
  return Json{{"app_id", "glimo"},     {"install_id", "install-1"},   {"app_version", "1.0.0"},
              {"platform", "android"}, {"sdk_version", "1"},          {"utc_offset", "00:00:00"},
              {"idfv", "idfv"},        {"attributes", Json::array()}, {"triggers", std::move(triggers)}};
}

class LoopbackRecordsTest : public ::testing::Test {
 protected:
  // Recording has to be on before a request is sent, since the tests count lines from the first
  // one.
  LoopbackRecordsTest() {
    backend_.game_server().SetSignatureKey(kKey);
    backend_.RecordTo(Folder());
  }
  [[nodiscard]] std::filesystem::path Folder() const { return folder_.path() / "records"; }
  httplib::Result Post(const std::string& target, const Json& body) {
    const httplib::Headers headers{{"X-KVR-HOST-VERSION", "1.7.0"}, {"Signature", kKey}};
    return client_.Post(target, headers, body.dump(), "application/json");
  }
  // Opens the file anew on each call. A file that does not exist gives an empty list, which the
  // size checks then report, while a line that is not JSON throws and fails the test.
  [[nodiscard]] std::vector<Json> Lines(const char* file) const {
    std::vector<Json> lines;
    std::ifstream in(Folder() / file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
  }
  // Joins whatever files lie directly in the folder, so a search also covers a record file that no
  // test here names.
  [[nodiscard]] std::string Everything() const {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      std::ifstream in(entry.path());
      all.append(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }

  // Declared before the backend and so removed after it: the folder is there for as long as the
  // server may write. The client comes last because it needs the backend's port.
  engine::testing::ScopedDataFolder folder_;
  TestBackend backend_;
  httplib::Client client_{"127.0.0.1", backend_.port()};
};

TEST_F(LoopbackRecordsTest, HandshakesAreRecordedWithoutTheTokenOrTheAdvertisingId) {
  const std::string token = Json::parse(Post("/api/v4/install_init", HandshakeBody(nullptr))->body)["token"];
  EXPECT_EQ(Post("/api/v4/init", HandshakeBody(token))->status, 200);
  EXPECT_EQ(Post("/api/v4/init", HandshakeBody("forged"))->status, 422);

  const auto handshakes = Lines("handshakes.jsonl");
  ASSERT_EQ(handshakes.size(), 3u);
  // One row per request above, in order. A refused handshake is recorded too, but its public_id is
  // no string, as the forged token leads to no account.
  const struct {
    const char* name;
    int status;
    bool reached;
  } expected[] = {{"install_init", 200, true}, {"init", 200, true}, {"init", 422, false}};
  for (std::size_t i = 0; i < handshakes.size(); ++i) {
    EXPECT_EQ(handshakes[i]["handshake"], expected[i].name) << i;
    EXPECT_EQ(handshakes[i]["status"], expected[i].status) << i;
    EXPECT_EQ(handshakes[i]["public_id"].is_string(), expected[i].reached) << i;
    // The rows are const, and indexing a const Json needs an existing key, so even the refused row
    // must carry session_id and public_id.
    EXPECT_EQ(handshakes[i]["session_id"], 1) << i;
  }
  EXPECT_EQ(handshakes[0]["install_id"], "install");
  EXPECT_EQ(Everything().find(token), std::string::npos);
  EXPECT_EQ(Everything().find(kAdvertisingId), std::string::npos);
  EXPECT_EQ(Everything().find(kKey), std::string::npos);
}

TEST_F(LoopbackRecordsTest, TriggersAndCampaignsAreRecordedWithTheirOutcome) {
  // Makes the server answer 422 to a trigger with this key, which gives the refused half of the
  // records.
  backend_.live_ops().RefuseTrigger("refused");
  const Json appOpen = {{"key", "app_open"}, {"arguments", {{"level", 3}}}};
  EXPECT_EQ(Post("/api/v3/campaigns", LiveOpsBody(Json::array({appOpen})))->status, 200);
  EXPECT_EQ(Post("/api/v3/campaigns", LiveOpsBody(Json::array({{{"key", "refused"}}})))->status, 422);
  EXPECT_EQ(Post("/api/v3/init", LiveOpsBody(nullptr))->status, 200);

  const auto triggers = Lines("triggers.jsonl");
  ASSERT_EQ(triggers.size(), 2u) << "a request without triggers records none";
  // The trigger is kept whole, arguments included, while the campaigns file below lists only its
  // key.
  EXPECT_EQ(triggers[0]["trigger"], appOpen);
  EXPECT_EQ(triggers[0]["status"], 200);
  EXPECT_EQ(triggers[0]["install_id"], "install-1");
  EXPECT_EQ(triggers[1]["status"], 422);
  const auto campaigns = Lines("campaigns.jsonl");
  ASSERT_EQ(campaigns.size(), 2u);
  EXPECT_EQ(campaigns[0]["triggers"], Json::array({"app_open"}));
  EXPECT_FALSE(campaigns[0]["creatives"].empty()) << "the authored app_open campaign is served";
  // A refused request still gets its campaign line, with no creatives in it.
  EXPECT_TRUE(campaigns[1]["creatives"].empty());
}

TEST_F(LoopbackRecordsTest, PaymentsRecordIntentsReceiptsAndEachConsumption) {
  const std::string receipt = platform::store::SignReceipt(kKey, {"glimo.coins.small", "DESKTOP.1"});
  Json intent = LiveOpsBody(nullptr);
  intent["intent_jwt"] = "intent-1";
  EXPECT_EQ(Post("/api/v3/payments/signed_intent", intent)->status, 200);
  // The same intent a second time is refused, and recorded below with code 4103.
  EXPECT_EQ(Post("/api/v3/payments/signed_intent", intent)->status, 422);
  Json verify = LiveOpsBody(nullptr);
  verify["receipt"] = receipt;
  const Json verified = Json::parse(Post("/api/v3/payments/verify", verify)->body);
  EXPECT_EQ(Post("/api/v3/payments/verify", verify)->status, 200) << "the same receipt again";
  // Signed with another key, so the receipt is well formed but its signature does not match the
  // server's.
  verify["receipt"] = platform::store::SignReceipt("another key", {"glimo.coins.small", "DESKTOP.2"});
  EXPECT_EQ(Post("/api/v3/payments/verify", verify)->status, 422);
  const auto rewardId = verified["rewards"][0]["user_reward_id"].get<std::int64_t>();
  Json consume = LiveOpsBody(nullptr);
  // An id 100 above the only reward made so far belongs to none. The two requests name three ids
  // in all, hence three lines: consumed, unknown, and already_consumed for the repeat.
  consume["user_reward_ids"] = Json::array({rewardId, rewardId + 100});
  Post("/api/v3/rewards/consume", consume);
  consume["user_reward_ids"] = Json::array({rewardId});
  Post("/api/v3/rewards/consume", consume);

  const auto intents = Lines("intents.jsonl");
  ASSERT_EQ(intents.size(), 2u);
  EXPECT_EQ(intents[0]["status"], 200);
  EXPECT_EQ(intents[1]["code"], 4103);
  const auto receipts = Lines("receipts.jsonl");
  ASSERT_EQ(receipts.size(), 3u);
  // Both checks of the one receipt point to the same reward; only new_reward tells the first from
  // the second.
  for (int i : {0, 1}) {
    EXPECT_EQ(receipts[i]["transaction_id"], "DESKTOP.1");
    EXPECT_EQ(receipts[i]["user_reward_id"], rewardId);
  }
  EXPECT_EQ(receipts[0]["new_reward"], true);
  EXPECT_EQ(receipts[1]["new_reward"], false) << "one reward per store transaction";
  EXPECT_EQ(receipts[2]["status"], 422);
  EXPECT_FALSE(receipts[2].contains("transaction_id")) << "a forged receipt names nothing";
  const auto consumed = Lines("consumed_rewards.jsonl");
  ASSERT_EQ(consumed.size(), 3u);
  EXPECT_EQ(consumed[0]["outcome"], "consumed");
  EXPECT_EQ(consumed[1]["outcome"], "unknown");
  EXPECT_EQ(consumed[2]["outcome"], "already_consumed");
  EXPECT_EQ(Everything().find(receipt), std::string::npos) << "receipts are not copied out";
}

}  // namespace
}  // namespace glimo::backend
