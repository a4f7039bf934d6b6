/*
 * Sends delivered store purchases through the purchasing stack against a loopback backend and
 * follows each one from the server's check to the reward and the confirmation. Run builds a stack,
 * as one start of the application would, the handler is given a delivery, and Pump turns the
 * player loop until the task ends. The store double and the backend belong to the fixture and
 * outlive a run, so a second run meets what the first one left. Which server call a delivery takes
 * depends on the product saved beforehand as started.
 */
#include "shop/purchasing/delivered_purchase_handler.h"

#include "live_purchasing.h"
#include "purchasing_fixture.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing::testing {
namespace {

using Fault = glimo::backend::LiveOpsRoutes::Fault;

class DeliveredPurchaseTest : public PurchasingTest {
 protected:
  DeliveredPurchaseTest() {
    backend.game_server().SetSignatureKey(kReceiptKey);
    // The purchase flow names the product it starts before the store delivers it.
    PurchasingData started;
    // With kStarter saved here, a delivery of that product is verified, while
    // glimo.bundle.standard in the last test takes the restore call.
    started._purchasingStoreProductId = kStarter;
    EXPECT_FALSE(Data::PersistentDataSource<PurchasingData>(PurchasingConstants::PurchasingDataPath, std::nullopt)
                     .Save(started)
                     .IsError());
  }
  std::unique_ptr<LivePurchasing> Run() {
    auto run = std::make_unique<LivePurchasing>(backend.BaseUrl(), store);
    // Assigning replaces the subscription of an earlier run, while the entries already in
    // announced stay.
    announced_ = run->composer->RewardsManager()->RewardReceived().Subscribe(
        [this](const shop::UserReward& reward, const std::string& transactionId) {
          announced.emplace_back(reward.userRewardId, transactionId);
        });
    return run;
  }
  // Turns the fixture's own loop; the static overload serves a test that makes another one.
  bool Pump(const std::function<bool()>& done) { return Pump(loop, done); }
  static bool Pump(engine::PlayerLoop& on, const std::function<bool()>& done) {
    // Callers must assert the answer before they read a task's result, since the task may still be
    // pending when this is false.
    return glimo::backend::PumpUntil(on, done, std::chrono::seconds(20), 0.25);
  }
  // Compares the whole path and counts failed requests as well, which lets a test wait for a
  // second attempt.
  std::size_t Requests(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : backend.live_ops().Requests()) count += request.path == path ? 1 : 0;
    return count;
  }

  // Mutable so that the const Requests can use it as a non-const object.
  mutable glimo::backend::TestBackend backend;
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
  std::vector<std::pair<std::int64_t, std::string>> announced;
  // Declared after the list its handler writes to, so the subscription is destroyed first.
  engine::Subscription announced_;
};

// The store delivers two purchases at once (an unfinished one and the new
// one at start-up): the second check waits for the first, and each purchase
// is rewarded, then confirmed.
TEST_F(DeliveredPurchaseTest, TwoPurchasesDeliveredTogetherAreBothRewardedAndConfirmed) {
  // A single failure is queued: one verify request gets a 500, and both purchases must still end
  // confirmed, so the failed check has to be repeated.
  backend.live_ops().ScriptFaults("/api/v3/payments/verify", {Fault{0, 500}});
  const auto run = Run();
  const auto first = run->handler->OnPurchaseDelivered(Delivery("txn-1"));
  // Both deliveries are handed over before the loop turns, so the order txn-1, txn-2 expected
  // below is kept by the handler and not by this test.
  const auto second = run->handler->OnPurchaseDelivered(Delivery("txn-2"));
  ASSERT_TRUE(Pump([&] { return first.IsCompleted() && second.IsCompleted(); }));
  EXPECT_EQ(first.Result().outcome, DeliveryOutcome::Confirmed);
  EXPECT_EQ(second.Result().outcome, DeliveryOutcome::Confirmed);
  EXPECT_FALSE(first.Result().restored);
  EXPECT_TRUE(first.Result().sandbox) << "the loopback server's receipts come from a test store";
  EXPECT_EQ(store->confirmed, (std::vector<std::string>{"txn-1", "txn-2"}));
  // The server chooses the reward ids, so they are read back from it and paired by position: the
  // first one granted belongs to txn-1.
  const auto rewards = backend.live_ops().payments().Rewards("install-1");
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(announced,
            (std::vector<std::pair<std::int64_t, std::string>>{{rewards[0].id, "txn-1"}, {rewards[1].id, "txn-2"}}));
}

// A check given up (the application exits while the server fails)
// confirms nothing, so the store delivers the purchase again and the next
// run rewards it once.
TEST_F(DeliveredPurchaseTest, ACheckGivenUpAtExitLeavesThePurchasePendingAndTheRedeliveryRewardsItOnce) {
  // Fifty failures, while the run is told to quit after two requests, so no attempt can succeed
  // before the exit.
  backend.live_ops().ScriptFaults("/api/v3/payments/verify", std::vector<Fault>(50, Fault{0, 503}));
  {
    // Declared before the run, so the run is destroyed while its loop still exists.
    engine::PlayerLoop firstRun;  // the current loop while it lives
    const auto run = Run();
    const auto delivered = run->handler->OnPurchaseDelivered(Delivery("txn-1"));
    // A second request means the first failure has already led to another try, so the quit arrives
    // in the middle of the repeated check.
    ASSERT_TRUE(Pump(firstRun, [&] { return Requests("/api/v3/payments/verify") >= 2; }));
    firstRun.RequestQuit();
    // The loop has to turn on after the quit: the task ends only when the handler has given up.
    ASSERT_TRUE(Pump(firstRun, [&] { return delivered.IsCompleted(); }));
    EXPECT_EQ(delivered.Result().outcome, DeliveryOutcome::LeftPending);
  }
  EXPECT_TRUE(store->confirmed.empty());
  EXPECT_TRUE(announced.empty());

  // Removes the failures that the first run did not use up; the new run would otherwise meet them.
  backend.live_ops().ScriptFaults("/api/v3/payments/verify", {});
  const auto run = Run();
  const auto again = run->handler->OnPurchaseDelivered(Delivery("txn-1"));
  ASSERT_TRUE(Pump([&] { return again.IsCompleted(); }));
  EXPECT_EQ(again.Result().outcome, DeliveryOutcome::Confirmed);
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"txn-1"});
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].second, "txn-1");
}

TEST_F(DeliveredPurchaseTest, ANonConsumableIsOwnedBeforeItsTransactionIsConfirmed) {
  const auto run = Run();
  bool ownedAtConfirm = false;
  // Ownership is read from inside the confirm call, since after the task has ended the order of
  // the two can no longer be seen. The flag starts as false, so a confirmation that never comes
  // fails the test too.
  store->onConfirm = [&](const shop::StoreProduct& product) {
    const auto& owned = run->composer->Restorer()->GetOwnedStoreProductIds();
    ownedAtConfirm = std::ranges::find(owned, product.StoreProductId) != owned.end();
  };
  const auto delivered =
      run->handler->OnPurchaseDelivered(Delivery("txn-1", kStarter, shop::StoreProductType::NonConsumable));
  ASSERT_TRUE(Pump([&] { return delivered.IsCompleted(); }));
  EXPECT_TRUE(ownedAtConfirm);
}

// A purchase other than the one last started goes through the restore
// call; its rewards are announced with its transaction id.
TEST_F(DeliveredPurchaseTest, ARedeliveredPurchaseIsRestoredOnTheServerRewardedAndConfirmed) {
  const auto run = Run();
  const auto delivered = run->handler->OnPurchaseDelivered(Delivery("txn-7", "glimo.bundle.standard"));
  ASSERT_TRUE(Pump([&] { return delivered.IsCompleted(); }));
  EXPECT_EQ(delivered.Result().outcome, DeliveryOutcome::Confirmed);
  EXPECT_TRUE(delivered.Result().restored);
  // One restore and no verify: a single delivery takes one of the two calls, not both in turn.
  EXPECT_EQ(Requests("/api/v3/payments/restore"), 1u);
  EXPECT_EQ(Requests("/api/v3/payments/verify"), 0u);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].second, "txn-7");
  EXPECT_EQ(run->composer->Restorer()->GetOwnedStoreProductIds(), std::vector<std::string>{"glimo.bundle.standard"});
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"txn-7"});
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
