#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "backend/test_backend.h"
#include "platform/store/store_receipt.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "payments-test-signature";
constexpr const char* kInstall = "install-1";

class LoopbackPaymentsTest : public ::testing::Test {
 protected:
  LoopbackPaymentsTest() { backend_.game_server().SetSignatureKey(kKey); }

  // The answer's body; an empty object when it is no 200 with a JSON object.
  Json Post(const std::string& path, Json body) {
    body.update({{"app_id", "glimo"}, {"install_id", kInstall}, {"app_version", "1.0.0"}});
    const auto result = client_.Post(path, {{"Signature", kKey}}, body.dump(), "application/json");
    if (!result || result->status != 200) {
      ADD_FAILURE() << path << ": " << (result ? result->body : "no answer");
      return Json::object();
    }
    const Json answer = Json::parse(result->body, nullptr, false);
    return answer.is_object() ? answer : Json::object();
  }
  // The one reward a receipt check of `transactionId` answers with.
  Json Verified(const std::string& path, const std::string& transactionId) {
    const Json rewards =
        Post(path, {{"receipt", platform::store::SignReceipt(kKey, {"glimo.coins.small", transactionId})}})
            .value("rewards", Json::array());
    EXPECT_EQ(rewards.size(), 1u) << path << " " << transactionId;
    return rewards.empty() ? Json::object() : rewards[0];
  }
  // The transactions of the rewards the init answer lists as unconsumed.
  std::vector<std::string> UnconsumedAtInit() {
    std::vector<std::string> transactions;
    const auto rewards = backend_.live_ops().payments().Rewards(kInstall);
    for (const auto& listed : backend_.live_ops().payments().UnconsumedRewards(kInstall))
      for (const auto& reward : rewards)
        if (reward.id == listed["user_reward_id"]) transactions.push_back(reward.transactionId);
    return transactions;
  }

  TestBackend backend_;
  httplib::Client client_{"127.0.0.1", backend_.port()};
};

// However often a store transaction's receipt is verified or restored, it is
// rewarded once: every answer carries the first answer's reward, and the
// install has one reward per transaction, consumed or not.
TEST_F(LoopbackPaymentsTest, AStoreTransactionIsRewardedOnceHoweverOftenItsReceiptIsChecked) {
  Json first = Verified("/api/v3/payments/verify", "DESKTOP.1");
  EXPECT_EQ(first["status"], "unconsumed");
  for (const char* path : {"/api/v3/payments/verify", "/api/v3/payments/restore"})
    EXPECT_EQ(Verified(path, "DESKTOP.1"), first) << path;
  Json second = Verified("/api/v3/payments/restore", "DESKTOP.2");
  EXPECT_NE(second["user_reward_id"], first["user_reward_id"]) << "another transaction, another reward";
  EXPECT_EQ(backend_.live_ops().payments().Rewards(kInstall).size(), 2u);
  EXPECT_EQ(UnconsumedAtInit(), (std::vector<std::string>{"DESKTOP.1", "DESKTOP.2"}));

  // Consumed, then delivered again: the same reward, still consumed.
  Post("/api/v3/rewards/consume", {{"user_reward_ids", Json::array({first["user_reward_id"]})}});
  Json again = Verified("/api/v3/payments/verify", "DESKTOP.1");
  EXPECT_EQ(again["user_reward_id"], first["user_reward_id"]);
  EXPECT_EQ(again["status"], "consumed");
  EXPECT_EQ(backend_.live_ops().payments().Rewards(kInstall).size(), 2u);
  EXPECT_EQ(UnconsumedAtInit(), std::vector<std::string>{"DESKTOP.2"});
}

}  // namespace
}  // namespace glimo::backend
