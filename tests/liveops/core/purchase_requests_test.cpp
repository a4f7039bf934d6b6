/*
 * Drives the purchasing side of the facade against the loopback server: receipt checks, intents,
 * revokes, claims, consumes, restores and the loads that init completes. Tests script a list of
 * faults for a path, start a request, pump the loop and then count or read the requests that
 * arrived. Each scripted fault uses up one request, after which the server answers normally, so
 * expected counts are the faults plus the accepted requests. Receipts are signed with the same key
 * the server is given, and the server's payments ledger shows what was really granted or consumed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "live_ops_fixture.h"
#include "liveops/core/live_ops_triggers.h"
#include "liveops/core/payment_requests.h"
#include "platform/store/store_receipt.h"

namespace Calmorren::LiveOps::testing {
namespace {

using Fault = glimo::backend::LiveOpsRoutes::Fault;

// Shared by the server and Receipt; a receipt signed with another key is refused for good.
constexpr const char* kKey = "loopback-receipt-key";

class PurchaseRequestsTest : public LiveOpsTest {
 protected:
  PurchaseRequestsTest() { backend_.game_server().SetSignatureKey(kKey); }

  // Signing the same transaction twice gives equal text, which lets tests compare a sent receipt
  // with a newly made one.
  static std::string Receipt(const std::string& transactionId) {
    return platform::store::SignReceipt(kKey, {"glimo.bundle.starter", transactionId});
  }
  std::shared_ptr<IPurchaseVerifier> Verifier() {
    return liveOps_->PurchasingCommunicationModule()->PurchaseVerifier();
  }
  std::shared_ptr<IRewardsConsumer> Consumer() { return liveOps_->PurchasingCommunicationModule()->RewardsConsumer(); }
  std::shared_ptr<INonConsumables> NonConsumables() {
    return liveOps_->PurchasingCommunicationModule()->NonConsumables();
  }
  // Pumps in short frames until the task is done and returns its result. It uses EXPECT because
  // gtest's ASSERT macros return without a value and so do not compile in a function that returns
  // one.
  template <class T>
  T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }, 0.05));
    return task.Result();
  }

  // Built after the base fixture, whose backend supplies the URL, and destroyed before it, so the
  // facade does not outlive the loop or the server.
  std::unique_ptr<LiveOps> liveOps_ = Make();
};

TEST_F(PurchaseRequestsTest, AReceiptCheckPausesOneThenTwoSecondsBetweenFailuresUntilTheServerAccepts) {
  // Two failures and then a normal answer: the requests arrive at about 0, 1 and 3 s of game time.
  backend_.live_ops().ScriptFaults(Paths::kVerifyReceipt, {Fault{0, 500}, Fault{0, 500}});
  const auto check = Verifier()->VerifyReceipt(Receipt("txn-1"));
  // Short frames: the game time a round trip takes stays small.
  const auto arrived = ArrivalsUntil(
      Paths::kVerifyReceipt, [&] { return check.IsCompleted(); }, 0.005);
  ASSERT_TRUE(arrived);
  ASSERT_EQ(arrived->size(), 3u);
  const double pauses[] = {1, 2};
  for (std::size_t i = 0; i < 2; ++i) {
    // The lower slack covers rounding and polling by frame; the upper half second leaves room for
    // the round trip yet still tells a pause of one second from one of two.
    EXPECT_GE((*arrived)[i + 1] - (*arrived)[i], pauses[i] - 0.01) << i;
    EXPECT_LE((*arrived)[i + 1] - (*arrived)[i], pauses[i] + 0.5) << i;
  }
  const ReceiptVerificationActionResult result = check.Result();
  EXPECT_TRUE(result.Successful);
  EXPECT_FALSE(result.Error);
  ASSERT_TRUE(result.Verification);
  ASSERT_EQ(result.Verification->Rewards.size(), 1u);
  EXPECT_EQ(result.Verification->Rewards[0].status, shop::UserRewardStatus::Unconsumed);
  EXPECT_EQ(result.Verification->Rewards[0].content,
            (std::vector<shop::UserRewardContent>{{"coins", 500}, {"undo", 3}, {"remove_ads", 1}}));
  // Index 2 is the accepted attempt: a retry carries the same common fields as a first request.
  EXPECT_EQ(Body(Requests(Paths::kVerifyReceipt)[2])["install_id"], "install-1");
}

// Two purchases the store delivers together: the second check waits for
// the first instead of being refused, then runs its own.
TEST_F(PurchaseRequestsTest, ASecondReceiptCheckWaitsForTheRunningOneAndIsThenSent) {
  // The one fault hits the first check, which therefore takes two requests; the second check takes
  // one, three in all.
  backend_.live_ops().ScriptFaults(Paths::kVerifyReceipt, {Fault{0, 500}});
  const auto first = Verifier()->VerifyReceipt(Receipt("txn-1"));
  const auto second = Verifier()->VerifyReceipt(Receipt("txn-2"));
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_TRUE(log_.Contains("Verify receipt request already in progress, waiting for it."));
  ASSERT_TRUE(Pump([&] { return second.IsCompleted(); }, 0.05));
  EXPECT_TRUE(first.Result().Successful);
  EXPECT_TRUE(second.Result().Successful);
  const auto sent = Requests(Paths::kVerifyReceipt);
  ASSERT_EQ(sent.size(), 3u);
  // The order proves the waiting: both attempts for txn-1, the failed and the accepted, come
  // before anything for txn-2.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(Body(sent[i])["receipt"], Receipt("txn-1")) << i;
  EXPECT_EQ(Body(sent[2])["receipt"], Receipt("txn-2"));
  // Separate transactions are granted separately, so the second check did not simply receive the
  // first one's answer.
  EXPECT_NE(first.Result().Verification->Rewards[0].userRewardId,
            second.Result().Verification->Rewards[0].userRewardId);
}

TEST_F(PurchaseRequestsTest, TheApplicationsExitEndsAReceiptCheckInItsPauseWithTheLastErrorBody) {
  // Throttled with an error body on every attempt: not a refusal, so retried.
  backend_.live_ops().ScriptFaults(Paths::kVerifyReceipt, std::vector<Fault>(10, Fault{0, 429, false, false, 4290}));
  const auto check = Verifier()->VerifyReceipt(Receipt("txn-1"));
  // After the second failure the pause is two seconds, so half a second later the check is still
  // inside it when the quit is requested.
  ASSERT_TRUE(Pump([&] { return Requests(Paths::kVerifyReceipt).size() == 2; }, 0.05));
  PumpGameSeconds(0.5, 0.05);
  loop_.RequestQuit();
  ASSERT_TRUE(Pump([&] { return check.IsCompleted(); }, 0.05));
  const ReceiptVerificationActionResult result = check.Result();
  EXPECT_FALSE(result.Successful);
  // Ended by the exit, not refused: the purchase is still unsettled, and the error kept is the one
  // from the last reply.
  EXPECT_FALSE(result.Refused);
  EXPECT_FALSE(result.Verification);
  ASSERT_TRUE(result.Error);
  EXPECT_EQ(result.Error->Code, 4290);
  // Longer than the ten-second cap on pauses, so a retry loop that outlived the exit would have
  // sent a third request by now.
  PumpGameSeconds(15, 0.25);
  EXPECT_EQ(Requests(Paths::kVerifyReceipt).size(), 2u);
}

// A forged receipt: the server refuses it for good, so the check ends at
// its first answer instead of sending it again every 10 s.
TEST_F(PurchaseRequestsTest, AReceiptTheServerRefusesForGoodEndsTheCheckRefused) {
  // Well formed but signed with a key the server does not hold, so it fails on its signature.
  const auto check =
      Verifier()->VerifyReceipt(platform::store::SignReceipt("other-key", {"glimo.bundle.starter", "x"}));
  ASSERT_TRUE(Pump([&] { return check.IsCompleted(); }, 0.05));
  const ReceiptVerificationActionResult result = check.Result();
  EXPECT_FALSE(result.Successful);
  EXPECT_TRUE(result.Refused);
  EXPECT_FALSE(result.Verification);
  ASSERT_TRUE(result.Error);
  EXPECT_EQ(result.Error->Code, glimo::backend::PaymentsLedger::kInvalidReceipt);
  EXPECT_TRUE(log_.Contains("Verify receipt request failed: the receipt's signature does not hold, error code: 4106"));
  // Thirty seconds would be enough for several retries, even at the longest pause.
  PumpGameSeconds(30, 0.25);
  EXPECT_EQ(Requests(Paths::kVerifyReceipt).size(), 1u);
  // The next check runs: the refused one left no loop behind.
  EXPECT_TRUE(Await(Verifier()->VerifyReceipt(Receipt("txn-2"))).Successful);
}

// No answer, 5xx, a request timeout and throttling may pass later: each is
// sent again after its pause, and the answer after them is taken.
TEST_F(PurchaseRequestsTest, TransientFailuresOfAReceiptCheckAreRetried) {
  // The first case gets no reply at all; the two 4xx cases carry an error code, which by itself
  // must not turn them into refusals.
  const struct {
    const char* name;
    Fault fault;
  } cases[] = {
      {"no answer", Fault{0, 0, true}},
      {"server error", Fault{0, 503}},
      {"request timeout", Fault{0, 408, false, false, 4080}},
      {"too many requests", Fault{0, 429, false, false, 4290}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The server's record of requests grows across the cases, so each case counts from its own
    // start: two faults and the accepted attempt make three.
    const std::size_t before = Requests(Paths::kVerifyReceipt).size();
    backend_.live_ops().ScriptFaults(Paths::kVerifyReceipt, {c.fault, c.fault});
    // A new transaction for each case, so an earlier case's reward cannot answer for it.
    const auto check = Verifier()->VerifyReceipt(Receipt("txn-" + std::to_string(++n)));
    const ReceiptVerificationActionResult result = Await(check);
    EXPECT_TRUE(result.Successful);
    EXPECT_FALSE(result.Refused);
    EXPECT_EQ(Requests(Paths::kVerifyReceipt).size() - before, 3u);
  }
}

// The pauses grow by a second up to 10 s and stay there.
TEST_F(PurchaseRequestsTest, AReceiptChecksPausesStopGrowingAtTenSeconds) {
  // Twelve failures give thirteen arrivals and twelve pauses: 1 to 10 s, then 10 s twice more,
  // about 75 game seconds in all. The frame is 0.1 s to keep the number of steps down.
  backend_.live_ops().ScriptFaults(Paths::kVerifyReceipt, std::vector<Fault>(12, Fault{0, 503}));
  const auto check = Verifier()->VerifyReceipt(Receipt("txn-1"));
  const auto arrived = ArrivalsUntil(
      Paths::kVerifyReceipt, [&] { return check.IsCompleted(); }, 0.1);
  ASSERT_TRUE(arrived);
  ASSERT_EQ(arrived->size(), 13u);
  // Uncapped, they would go on 11 s, 12 s.
  for (std::size_t i = 9; i < 12; ++i) {
    EXPECT_GE((*arrived)[i + 1] - (*arrived)[i], 10 - 0.01) << i;
    // Stays below 11 so that an uncapped eleventh pause cannot pass as a capped one with a slow
    // round trip.
    EXPECT_LT((*arrived)[i + 1] - (*arrived)[i], 10.9) << i;
  }
  EXPECT_TRUE(check.Result().Successful);
}

TEST_F(PurchaseRequestsTest, TheIntentCheckAnswersTheServersCodeOnlyForA4xxErrorBodyThatReads) {
  // A code the enum does not list is passed through as its number, so callers may receive values
  // without a name. An unreadable 422 and a 500 both give None, although the 500 has a body.
  const struct {
    const char* name;
    std::vector<Fault> faults;
    IntentVerificationResult expected;
  } cases[] = {
      {"200", {}, IntentVerificationResult::Success},
      {"422 code 4105", {Fault{0, 422, false, false, 4105}}, IntentVerificationResult::FakeIntent},
      {"422 unlisted code", {Fault{0, 422, false, false, 4000}}, static_cast<IntentVerificationResult>(4000)},
      {"422 unreadable", {Fault{0, 422, false, /*malformed=*/true}}, IntentVerificationResult::None},
      {"500 with a body", {Fault{0, 500}}, IntentVerificationResult::None},
  };
  // Each case sends its own intent, because an accepted one stays held and would change the next
  // answer.
  int intent = 0;
  for (const auto& c : cases) {
    backend_.live_ops().ScriptFaults(Paths::kSignedIntent, c.faults);
    EXPECT_EQ(Await(Verifier()->VerifyIntent("intent-" + std::to_string(++intent), std::nullopt)), c.expected)
        << c.name;
  }
  // The server holds an accepted intent until a receipt or a revoke ends it.
  log_.Clear();
  // intent-1 was sent by the first case, the one without faults, and accepted, so sending it again
  // is a duplicate.
  EXPECT_EQ(Await(Verifier()->VerifyIntent("intent-1", "ref")), IntentVerificationResult::DuplicateIntent);
  EXPECT_TRUE(log_.Contains("Signed intent request failed: duplicate intent, error code: 4103"));
  // back() is the newest request; the earlier ones were sent without a reference.
  EXPECT_EQ(Body(Requests(Paths::kSignedIntent).back())["config_ref"], "ref");
}

TEST_F(PurchaseRequestsTest, ARevokeTheServerRefusesIsLoggedWithTheStatusName) {
  backend_.live_ops().ScriptFaults(Paths::kRevoke, {Fault{0, 404}});
  const auto revoke = Verifier()->RevokeStoreProduct("glimo.bundle.starter");
  ASSERT_TRUE(Pump([&] { return revoke.IsCompleted(); }, 0.05));
  EXPECT_TRUE(log_.Contains("Revoke request failed with http status code: NotFound."));
  // The product id was sent even though the answer was a refusal.
  EXPECT_EQ(Body(Requests(Paths::kRevoke)[0])["store_product_id"], "glimo.bundle.starter");
}

TEST_F(PurchaseRequestsTest, AClaimQueuesItsTriggerAndReturnsBeforeAnythingIsSent) {
  Verifier()->ClaimProduct(17);
  // Nothing is pumped after the claim, so whatever is checked here was done inside the
  // ClaimProduct call itself.
  ASSERT_FALSE(liveOps_->User().TriggerQueue().empty());
  const auto& claim = liveOps_->User().TriggerQueue().back();
  EXPECT_EQ(claim.Key, CatalogProductClaimTrigger::kCatalogProductClaimName);
  EXPECT_EQ(claim.Arguments, (Json{{"catalog_product_id", 17}}));
  EXPECT_TRUE(Requests(Paths::kCampaigns).empty());
}

TEST_F(PurchaseRequestsTest, AConsumeIsTrueOnlyFor2xxAndLogsOnlyAnErrorBody) {
  const auto reward = Await(Verifier()->VerifyReceipt(Receipt("txn-1"))).Verification->Rewards[0];
  // A bare 503 gives false and no log line; the 422 with code 2020 after it gives false and one
  // that names the code.
  backend_.live_ops().ScriptFaults(Paths::kConsume, {Fault{0, 503}});
  EXPECT_FALSE(Await(Consumer()->ConsumeRewards({reward.userRewardId})));
  EXPECT_FALSE(log_.Contains("Consume request failed"));
  backend_.live_ops().ScriptFaults(Paths::kConsume, {Fault{0, 422, false, false, 2020}});
  EXPECT_FALSE(Await(Consumer()->ConsumeRewards({reward.userRewardId})));
  EXPECT_TRUE(log_.Contains("Consume request failed: scripted status, error code: 2020"));
  // Neither failed attempt touched the ledger, so the same reward can still be consumed by the
  // third.
  EXPECT_FALSE(backend_.live_ops().payments().Rewards("install-1")[0].consumed);
  EXPECT_TRUE(Await(Consumer()->ConsumeRewards({reward.userRewardId})));
  EXPECT_TRUE(backend_.live_ops().payments().Rewards("install-1")[0].consumed);
}

// The loads wait for the first init answer and keep its values after a
// second init whose answer differs.
// One part of the init answer of a wrong type: that part is none, with an
// error line naming it, and the others still reach their consumers at the
// first answer (no retry): the owned non-consumables that start the store,
// the unconsumed rewards, the catalogue.
TEST_F(PurchaseRequestsTest, EachPartOfTheInitAnswerIsReadOnItsOwn) {
  // Every part of this answer is readable. Each case replaces one key, so whatever fails to load
  // is due to that part alone.
  const nlohmann::json good = {{"catalog", {{"id", 1}, {"config_ref", "c"}, {"sections", nlohmann::json::object()}}},
                               {"unconsumed_rewards",
                                {{{"user_reward_id", 7},
                                  {"status", "unconsumed"},
                                  {"source", "purchase"},
                                  {"content", {{{"uuid", "coins"}, {"item_type", "coins"}, {"quantity", 10}}}}}}},
                               {"non_consumables", {{"store_ids", {"glimo.no_ads"}}}},
                               {"events", nlohmann::json::array()}};
  // The wrong types sit at different depths: sections is an array instead of an object, a reward's
  // quantity is text instead of a number, and events is a plain string.
  const struct {
    const char* part;
    nlohmann::json value;
  } cases[] = {
      {"catalog", {{"id", 1}, {"sections", nlohmann::json::array()}}},
      {"unconsumed_rewards",
       {{{"user_reward_id", 7},
         {"status", "unconsumed"},
         {"content", {{{"item_type", "coins"}, {"quantity", "10"}}}}}}},
      {"events", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    log_.Clear();
    nlohmann::json answer = good;
    answer[c.part] = c.value;
    backend_.live_ops().ReplyWith(Paths::kInit, answer.dump());
    // The loads keep the values of the first init, so each case needs a facade that has not been
    // initialized yet.
    const auto liveOps = Make();
    const auto module = liveOps->PurchasingCommunicationModule();
    // Both loads are requested before Init, to show that the answer completes loads that are
    // already waiting.
    const auto unconsumed = module->RewardsConsumer()->LoadUnconsumedRewards();
    const auto owned = module->NonConsumables()->LoadNonConsumables();
    const std::size_t before = Requests(Paths::kInit).size();
    const auto init = liveOps->Init();
    ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }, 0.05));
    // The server is shared by the cases, hence the difference; exactly one more request means the
    // bad part caused no retry.
    EXPECT_EQ(Requests(Paths::kInit).size(), before + 1);
    EXPECT_TRUE(log_.Contains(fmt::format("Init reply part \"{}\" could not be read", c.part)));
    // This line would mean the whole reply was thrown away, which must not happen for one bad
    // part.
    EXPECT_FALSE(log_.Contains("Init reply could not be read"));
    ASSERT_TRUE(owned.IsCompleted());
    EXPECT_EQ(owned.Result(), std::vector<std::string>{"glimo.no_ads"});
    ASSERT_TRUE(unconsumed.IsCompleted());
    // An unreadable rewards part may come as no value, which counts as zero here; in the other
    // cases the one good reward arrives.
    EXPECT_EQ(unconsumed.Result().value_or(std::vector<shop::UserReward>{}).size(),
              std::string(c.part) == "unconsumed_rewards" ? 0u : 1u);
    // The shop is missing only when the catalogue is the bad part.
    EXPECT_EQ(liveOps->User().Shop() != nullptr, std::string(c.part) != "catalog");
  }
}

TEST_F(PurchaseRequestsTest, TheLoadsCompleteAtTheFirstInitAndKeepItsValues) {
  // Granted before the first init, so that init's answer has a reward to list.
  const auto reward = Await(Verifier()->VerifyReceipt(Receipt("txn-1"))).Verification->Rewards[0];
  const auto unconsumed = Consumer()->LoadUnconsumedRewards();
  const auto owned = NonConsumables()->LoadNonConsumables();
  // A second of game time without init shows that the loads wait for it and do not complete empty.
  PumpGameSeconds(1, 0.05);
  EXPECT_FALSE(unconsumed.IsCompleted());
  EXPECT_FALSE(owned.IsCompleted());

  const auto init = liveOps_->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }, 0.05));
  ASSERT_TRUE(unconsumed.IsCompleted());
  ASSERT_TRUE(unconsumed.Result());
  EXPECT_EQ(*unconsumed.Result(), std::vector<shop::UserReward>{reward});
  EXPECT_EQ(owned.Result(), std::vector<std::string>{"glimo.no_ads"}) << "the server's non-consumables";

  // Consuming the reward changes what the server lists, so the second init's answer differs from
  // the first.
  EXPECT_TRUE(Await(Consumer()->ConsumeRewards({reward.userRewardId})));
  const auto second = liveOps_->Init();
  // Also waits for the second init request to arrive, so the check below really follows a second
  // answer.
  ASSERT_TRUE(Pump([&] { return Requests(Paths::kInit).size() == 2 && second.IsCompleted(); }, 0.05));
  // The consumed reward is still returned: a load repeats the first answer, so callers must not
  // take it for the server's current state.
  EXPECT_EQ(*Await(Consumer()->LoadUnconsumedRewards()), std::vector<shop::UserReward>{reward});
}

TEST_F(PurchaseRequestsTest, ASecondRestoreWaitsForTheFirstAndBothAreAnswered) {
  // One fault makes the first restore take two requests, and the waiting one takes its own: three
  // in all.
  backend_.live_ops().ScriptFaults(Paths::kRestore, {Fault{0, 500}});
  const auto first = NonConsumables()->RestoreNonConsumables(Receipt("txn-1"));
  const auto second = NonConsumables()->RestoreNonConsumables(Receipt("txn-1"));
  EXPECT_TRUE(log_.Contains("Restore non-consumables request already in progress, waiting for it."));
  ASSERT_TRUE(Pump([&] { return second.IsCompleted(); }, 0.05));
  EXPECT_TRUE(first.Result().Successful);
  EXPECT_TRUE(second.Result().Successful);
  // The same transaction: the same reward.
  EXPECT_EQ(first.Result().Verification->Rewards, second.Result().Verification->Rewards);
  EXPECT_EQ(Requests(Paths::kRestore).size(), 3u);
}

TEST_F(PurchaseRequestsTest, TheServerKeepsItsRecordPerInstallInAFileWhenAsked) {
  const auto record = folder_.path() / "payments.json";
  // Set before any payment request, so the file covers the whole sequence of intent, receipt and
  // consume.
  backend_.live_ops().payments().RecordTo(record);
  EXPECT_EQ(Await(Verifier()->VerifyIntent("intent-9", std::nullopt)), IntentVerificationResult::Success);
  // The braces build a JSON array holding one string, matching the list of intents still waiting
  // for a receipt.
  EXPECT_EQ(nlohmann::json::parse(engine::ReadWholeFile(record))["install-1"]["pending_intents"],
            nlohmann::json{"intent-9"});
  const auto reward = Await(Verifier()->VerifyReceipt(Receipt("txn-1"))).Verification->Rewards[0];
  EXPECT_TRUE(Await(Consumer()->ConsumeRewards({reward.userRewardId})));
  const auto written = nlohmann::json::parse(engine::ReadWholeFile(record))["install-1"];
  // The accepted receipt settles the intent, and with none left the key itself is gone instead of
  // holding an empty list.
  EXPECT_FALSE(written.contains("pending_intents"));
  ASSERT_EQ(written["rewards"].size(), 1u);
  EXPECT_EQ(written["rewards"][0]["transaction_id"], "txn-1");
  EXPECT_EQ(written["rewards"][0]["user_reward_id"], reward.userRewardId);
  // Consuming marks the reward and keeps its entry, so the transaction stays on record.
  EXPECT_EQ(written["rewards"][0]["consumed"], true);
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
