/*
 * Drives a PurchasingManager through whole purchases, using the desktop store, the rewards manager
 * and the restorer with a scripted server and in-memory data. A purchase goes from the intent
 * check to the store, and a delivered one on to the receipt check, the rewards and the
 * confirmation. The fixture collects the traces of that path: server calls, analytics names,
 * failures, and rewards mixed with successes. Tests set the script first, start a purchase, step
 * the loop and then compare these lists whole, so an extra or reordered step fails as well.
 */
#include "shop/purchasing/purchasing_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/memory_data_sources.h"
#include "live_purchasing.h"
#include "purchasing_fixture.h"

namespace Calmorren::Purchasing::testing {
namespace {

using platform::store::PurchaseScript;

// The server's checks as a script; every call is written down in order.
class ScriptedVerifier final : public IPurchaseVerifier {
 public:
  // The answer is already completed when returned, so the server side adds no waiting of its own
  // and tests can count in frames.
  engine::Task<LiveOps::IntentVerificationResult> VerifyIntent(std::string intentJwt) override {
    calls.push_back("intent " + intentJwt);
    return engine::Task<LiveOps::IntentVerificationResult>::FromResult(intentAnswer);
  }
  engine::Task<> RevokeStoreProduct(std::string storeProductId) override {
    calls.push_back("revoke " + storeProductId);
    return engine::Task<>::CompletedTask();
  }
  engine::Task<LiveOps::ReceiptVerificationActionResult> VerifyReceipt(std::string) override {
    calls.push_back("verify");
    return engine::Task<LiveOps::ReceiptVerificationActionResult>::FromResult(receiptAnswer);
  }
  void ClaimProduct(std::uint32_t catalogProductId) override {
    calls.push_back(fmt::format("claim {}", catalogProductId));
  }

  LiveOps::IntentVerificationResult intentAnswer = LiveOps::IntentVerificationResult::Success;
  // By default the receipt is accepted outside the sandbox and carries one unconsumed reward, id
  // 501, worth 100 coins. Tests change single fields and leave the reward as it is.
  LiveOps::ReceiptVerificationActionResult receiptAnswer{
      true, LiveOps::ReceiptVerification{false, {{501, {{"coins", 100}}, shop::UserRewardStatus::Unconsumed}}},
      std::nullopt, false};
  std::vector<std::string> calls;
};

class PurchasingManagerTest : public PurchasingTest {
 protected:
  PurchasingManagerTest() {
    desktopStore.SetAutomaticAnswer(std::nullopt);
    failures = manager.PurchaseFailed().Subscribe(
        [this](const std::optional<shop::StoreProduct>& product, FailureReason reason) {
          // Failures may come without a store product; these are written as "none". In the tests
          // below that is the mark of an intent that was not accepted, while later failures name
          // "coins".
          failed.emplace_back(product ? product->StoreProductId : "none", reason);
        });
    // Successes and rewards go into the same list so that their order relative to each other can
    // be checked.
    successes = manager.PurchaseSucceeded().Subscribe(
        [this](const shop::StoreProduct& product) { outcomes.push_back("succeeded " + product.TransactionId); });
    rewardsReceived =
        rewards->RewardReceived().Subscribe([this](const shop::UserReward& reward, const std::string& transactionId) {
          outcomes.push_back(fmt::format("reward {} {}", reward.userRewardId, transactionId));
        });
  }
  void InitializeStore() {
    // Both calls are needed: the store's initialisation waits for Initialize, and one frame then
    // completes them. The ASSERT below leaves only this helper when it fails, not the calling
    // test.
    manager.Initialize().Forget();
    manager.InitializeUnityPurchasing({"coins"}).Forget();
    loop.StepFrame(1.0 / 60.0);
    ASSERT_TRUE(manager.IsAvailable());
  }
  void Buy() {
    // The values reappear in the verifier's records: "jwt" as "intent jwt", "coins" as "revoke
    // coins", and the catalogue product 5 as "claim 5".
    manager.InitiatePurchase({"17", "coins", 5, "jwt", 1.99, "coins"});
    loop.StepFrames(2, 1.0 / 60.0);
  }

  EventNames analytics;
  platform::store::DesktopStore desktopStore{
      loop,
      {{"coins", platform::store::DesktopProductKind::Consumable, "$1.99", "1.99", "USD"}},
      DataFile("DesktopStore/state.json"),
      "key"};
  // Shares the analytics object with the manager, so the names recorded by either land in one
  // ordered list.
  std::shared_ptr<UnityPlatformPurchasing> store =
      std::make_shared<UnityPlatformPurchasing>(loggers, analytics, desktopStore);
  // Shared by the manager and the restorer, and writable by a test that wants to change which
  // purchase counts as last started.
  std::shared_ptr<Data::InMemoryDataSource<PurchasingData>> data =
      std::make_shared<Data::InMemoryDataSource<PurchasingData>>();
  std::shared_ptr<ScriptedVerifier> verifier = std::make_shared<ScriptedVerifier>();
  std::shared_ptr<ShopCatalogCache> cache = std::make_shared<ShopCatalogCache>();
  std::shared_ptr<NonConsumableRestorer> restorer = std::make_shared<NonConsumableRestorer>(
      data, accessPoint, std::make_shared<Data::InMemoryDataSource<NonConsumablesData>>());
  std::shared_ptr<RewardsManager> rewards = std::make_shared<RewardsManager>(accessPoint, loggers);
  PurchasingManager manager{loggers,
                            analytics,
                            {store, data, verifier, accessPoint, cache, restorer,
                             std::make_shared<DeliveredPurchaseHandler>(
                                 DeliveredPurchaseHandler::Services{verifier, restorer, rewards, store})}};
  std::vector<std::pair<std::string, FailureReason>> failed;
  std::vector<std::string> outcomes;
  // The subscriptions are declared after the manager and the lists their callbacks fill, so they
  // are destroyed before them.
  engine::Subscription failures;
  engine::Subscription successes;
  engine::Subscription rewardsReceived;
};

TEST_F(PurchasingManagerTest, OutcomeTable) {
  struct Case {
    const char* name;
    LiveOps::IntentVerificationResult intent;
    std::optional<PurchaseScript> store;
    std::vector<std::string> serverCalls;
    std::pair<std::string, FailureReason> failure;
  };
  // Lets the table give server codes as plain numbers, including 4000, which is expected to be
  // reported as Unknown.
  const auto intent = [](int number) { return static_cast<LiveOps::IntentVerificationResult>(number); };
  // Rows without a store script end at the intent; the last two pass it with code 1 and fail in
  // the store. Of the intents that are not accepted, only the duplicate one also revokes the store
  // product.
  const std::vector<Case> cases{
      {"intent unanswered", intent(0), {}, {"intent jwt"}, {"none", FailureReason::PurchasingUnavailable}},
      {"duplicate intent", intent(4103), {}, {"intent jwt", "revoke coins"}, {"none", FailureReason::DuplicateIntent}},
      {"unlisted server code", intent(4000), {}, {"intent jwt"}, {"none", FailureReason::Unknown}},
      {"fake intent", intent(4105), {}, {"intent jwt"}, {"none", FailureReason::FakeIntent}},
      {"the player cancels",
       intent(1),
       PurchaseScript::UserCancelled,
       {"intent jwt", "revoke coins"},
       {"coins", FailureReason::UserCancelled}},
      {"the store drops out during the purchase",
       intent(1),
       PurchaseScript::StoreUnavailable,
       {"intent jwt", "revoke coins"},
       {"coins", FailureReason::PurchasingUnavailable}},
  };
  InitializeStore();
  std::int32_t attempts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A store that dropped out in one row has to be initialised again before the next row can
    // reach it.
    if (!desktopStore.IsInitialized()) InitializeStore();
    verifier->calls.clear();
    verifier->intentAnswer = c.intent;
    failed.clear();
    analytics.names.clear();
    // Updated for each row, so that the check below looks at this row's failure and not at a cache
    // emptied by an earlier one.
    cache->UpdateCache({});
    if (c.store) desktopStore.ScriptNextPurchase(*c.store);
    Buy();
    EXPECT_EQ(verifier->calls, c.serverCalls);
    EXPECT_EQ(failed, (std::vector{c.failure})) << "exactly one outcome";
    std::vector<std::string> expected{"IAP_Make_Purchase", "Store_Product_Purchase_Started"};
    // A failure in the store adds one event: a cancelled purchase gives four names, a refused
    // intent three.
    if (c.store) expected.emplace_back("IAP_Purchase_Failed");
    expected.emplace_back("Store_Product_Purchase_Failure");
    EXPECT_EQ(analytics.names, expected);
    EXPECT_FALSE(cache->GetCachedCatalog().has_value()) << "every failure empties the catalogue cache";
    // The saved counter is not reset between rows and grows even when the intent is refused, so it
    // reads 1 after the first row and 6 after the last.
    EXPECT_EQ(data->Load().Result->_purchaseAttemptCounter, ++attempts);
  }
}

// Once the server accepted the intent, a store that is not ready must not
// leave the caller waiting: the intent is revoked and the purchase fails.
TEST_F(PurchasingManagerTest, AStoreUnavailableAfterTheIntentRevokesItAndFails) {
  // InitializeStore has not been called, so the default intent answer lets the purchase through to
  // a store that is not ready.
  Buy();
  EXPECT_EQ(verifier->calls, (std::vector<std::string>{"intent jwt", "revoke coins"}));
  EXPECT_EQ(failed,
            (std::vector<std::pair<std::string, FailureReason>>{{"coins", FailureReason::PurchasingUnavailable}}));
  EXPECT_TRUE(log.Contains("the platform store is not initialised yet"));
}

TEST_F(PurchasingManagerTest, TheStoreIsInitialisedOnlyAfterTheNonConsumablesOverEveryIdSeen) {
  auto first = manager.InitializeUnityPurchasing({"coins"});
  loop.StepFrame(1.0 / 60.0);
  EXPECT_FALSE(first.IsCompleted()) << "waits for Initialize";
  EXPECT_FALSE(manager.IsAvailable());
  manager.Initialize().Forget();
  loop.StepFrame(1.0 / 60.0);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(manager.IsAvailable());
  auto second = manager.InitializeUnityPurchasing({"gems"});
  // Checked before any frame is stepped: a further initialisation withdraws availability at once,
  // although the store was usable a moment earlier.
  EXPECT_FALSE(manager.IsAvailable()) << "pending again";
  loop.StepFrame(1.0 / 60.0);
  EXPECT_TRUE(second.IsCompleted());
  // The second call named only "gems", so "coins" has to be carried over from the first.
  EXPECT_TRUE(desktopStore.Product("coins").has_value()) << "ids seen earlier stay registered";
}

// The store delivers the purchase last started: the server checks its
// receipt, its rewards are announced, the store transaction is confirmed,
// and the success is reported; a check given up leaves the transaction
// pending and fails the purchase.
TEST_F(PurchasingManagerTest, ADeliveredPurchaseIsVerifiedRewardedConfirmedAndReported) {
  const std::vector<std::string> started{"IAP_Make_Purchase", "Store_Product_Purchase_Started", "IAP_Process_Purchase"};
  // GivenUp means that neither Successful nor Refused is set. Both unsuccessful kinds give the
  // same server calls and events; they differ in whether the store transaction stays pending.
  enum class Answer { Accepted, Refused, GivenUp };
  struct Case {
    const char* name;
    bool sandbox;
    std::optional<std::uint32_t> catalogProductId;
    Answer answer;
    std::vector<std::string> serverCalls;
    std::vector<std::string> events;
  };
  // Each row lists only the events that follow the three common ones. A sandbox receipt is claimed
  // and reported as a success but brings no revenue event, and a purchase without a catalogue
  // product skips the claim.
  const std::vector<Case> cases{
      {"a store receipt",
       false,
       5,
       Answer::Accepted,
       {"intent jwt", "verify", "claim 5"},
       {"Store_Product_Purchase_Success", "IAP_Purchase_Track_Revenue"}},
      {"a sandbox receipt",
       true,
       5,
       Answer::Accepted,
       {"intent jwt", "verify", "claim 5"},
       {"Store_Product_Purchase_Success"}},
      {"no catalogue product to claim",
       false,
       std::nullopt,
       Answer::Accepted,
       {"intent jwt", "verify"},
       {"Store_Product_Purchase_Success", "IAP_Purchase_Track_Revenue"}},
      {"the receipt refused for good",
       false,
       5,
       Answer::Refused,
       {"intent jwt", "verify", "revoke coins"},
       {"Store_Product_Purchase_Failure"}},
      {"the check given up",
       false,
       5,
       Answer::GivenUp,
       {"intent jwt", "verify", "revoke coins"},
       {"Store_Product_Purchase_Failure"}},
  };
  InitializeStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    verifier->calls.clear();
    verifier->receiptAnswer.Successful = c.answer == Answer::Accepted;
    verifier->receiptAnswer.Refused = c.answer == Answer::Refused;
    verifier->receiptAnswer.Verification->Sandbox = c.sandbox;
    // The verifier is shared by all rows, so an error set for one would otherwise remain for the
    // next.
    verifier->receiptAnswer.Error.reset();
    if (c.answer != Answer::Accepted) verifier->receiptAnswer.Error = LiveOps::ReceiptVerificationError{"no", 4106};
    analytics.names.clear();
    outcomes.clear();
    failed.clear();
    desktopStore.ScriptNextPurchase(PurchaseScript::Buy);
    // Spelled out instead of calling Buy because the catalogue product varies by row and may be
    // empty.
    manager.InitiatePurchase({"17", "coins", c.catalogProductId, "jwt", 1.99, "coins"});
    loop.StepFrames(3, 1.0 / 60.0);
    EXPECT_EQ(verifier->calls, c.serverCalls);
    std::vector<std::string> events = started;
    events.insert(events.end(), c.events.begin(), c.events.end());
    EXPECT_EQ(analytics.names, events);
    if (c.answer != Answer::Accepted) {
      EXPECT_EQ(
          failed,
          (std::vector<std::pair<std::string, FailureReason>>{{"coins", FailureReason::ReceiptVerificationFailed}}));
      EXPECT_TRUE(log.Contains("/api/payments/verify failed. Code 4106 \"no\""));
      EXPECT_TRUE(outcomes.empty()) << "nothing announced";
      if (c.answer == Answer::Refused) {
        EXPECT_TRUE(desktopStore.pending().empty()) << "a refused receipt is settled";
        continue;
      }
      EXPECT_EQ(desktopStore.pending().size(), 1u) << "left for the store to deliver again";
      // Confirmed by hand so that the transaction does not stay pending into a following row.
      ASSERT_TRUE(desktopStore.ConfirmPendingPurchase(desktopStore.pending()[0].transactionId));
      continue;
    }
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(desktopStore.pending().empty()) << "confirmed";
    ASSERT_EQ(outcomes.size(), 2u);
    // The store makes up the transaction id, so it is cut from the second outcome: "succeeded T1"
    // gives "T1". The comparison then demands the same id on the reward, and the reward ahead of
    // the success.
    const std::string transactionId = outcomes[1].substr(std::string("succeeded ").size());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"reward 501 " + transactionId, "succeeded " + transactionId}));
  }
}

// A purchase the store delivers that is not the one last started goes to
// the server's restore call: restored, rewarded and confirmed, with
// neither a success nor a failure.
TEST_F(PurchasingManagerTest, ARedeliveredPurchaseIsRestoredWithoutAnOutcome) {
  InitializeStore();
  PurchasingData other;
  // With "gems" saved as the purchase last started, a delivery of "coins" does not match it.
  other._purchasingStoreProductId = "gems";
  ASSERT_FALSE(data->Save(other).IsError());
  analytics.names.clear();
  desktopStore.ScriptNextPurchase(PurchaseScript::Buy);
  // Started on the store itself, not through the manager, so there is no intent check and the
  // saved "gems" is not replaced.
  desktopStore.InitiatePurchase("coins");
  loop.StepFrames(3, 1.0 / 60.0);
  // The receipt reaches the restore call once, and the verifier, which checks purchases started
  // through the manager, is left alone.
  EXPECT_EQ(accessPoint->nonConsumables->receipts.size(), 1u);
  EXPECT_TRUE(verifier->calls.empty());
  EXPECT_EQ(analytics.names, (std::vector<std::string>{"IAP_Process_Purchase", "Store_Product_Restore_Success"}));
  EXPECT_TRUE(desktopStore.pending().empty());
  EXPECT_TRUE(failed.empty());
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(PurchasingManagerTest, RestoringNonConsumablesAsksNothingOfTheStore) {
  const auto restored = manager.RestoreNonConsumables();
  // Neither the store is initialised nor the loop stepped, so the restore has to finish within the
  // call.
  ASSERT_TRUE(restored.IsCompleted());
  EXPECT_TRUE(restored.Result());
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
