#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "live_purchasing.h"
#include "purchasing_fixture.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing::testing {
namespace {

using platform::store::PurchaseScript;
using Fault = glimo::backend::LiveOpsRoutes::Fault;

// The starter bundle as the loopback catalogue offers it.
PurchaseRequest Starter() { return {"1", kStarter, 101, "loopback-intent-101", 1.99, "coins"}; }

// The host's purchasing over the loopback server and the desktop store:
// the flow the game runs, from the intent to the confirmed transaction.
class PurchaseFlowLoopbackTest : public PurchasingTest {
 protected:
  PurchaseFlowLoopbackTest() { backend.game_server().SetSignatureKey(kReceiptKey); }

  // A run of the game: live-ops initialised, the store ready, and what
  // the flow reports written down in order.
  std::unique_ptr<LivePurchasing> Start(engine::PlayerLoop& on) {
    auto run = std::make_unique<LivePurchasing>(backend.BaseUrl(), std::make_shared<RecordingStore>());
    PurchasingManager& manager = *run->composer->CorePurchasingManager();
    subscriptions_.clear();
    subscriptions_.push_back(run->composer->RewardsManager()->RewardReceived().Subscribe(
        [this](const shop::UserReward& reward, const std::string& transactionId) {
          outcomes.push_back("reward " + std::to_string(reward.userRewardId) + " " + transactionId);
        }));
    subscriptions_.push_back(manager.PurchaseSucceeded().Subscribe(
        [this](const shop::StoreProduct& product) { outcomes.push_back("succeeded " + product.TransactionId); }));
    subscriptions_.push_back(manager.PurchaseFailed().Subscribe(
        [this](const std::optional<shop::StoreProduct>& product, FailureReason reason) {
          outcomes.push_back(fmt::format("failed {} {}", product ? product->StoreProductId : "none", ToString(reason)));
        }));
    run->composer->Initialize();
    init_ = run->liveOps->Init();
    stores_.push_back(manager.InitializeUnityPurchasing({kStarter}));
    EXPECT_TRUE(Pump(on, [&] { return manager.IsAvailable(); }));
    return run;
  }
  static bool Pump(engine::PlayerLoop& on, const std::function<bool()>& done) {
    return glimo::backend::PumpUntil(on, done, std::chrono::seconds(20), 0.25);
  }
  // The payments and campaign requests in order, a claim marked.
  std::vector<std::string> PurchaseRequests() const {
    std::vector<std::string> paths;
    for (const auto& request : backend.live_ops().Requests()) {
      if (request.path.starts_with("/api/v3/payments/"))
        paths.push_back(request.path.substr(std::string("/api/v3/payments/").size()));
      if (request.path == "/api/v3/campaigns" && request.body.find("catalog_product_claim") != std::string::npos)
        paths.emplace_back("claim");
    }
    return paths;
  }

  mutable glimo::backend::TestBackend backend;
  std::vector<std::string> outcomes;
  std::vector<engine::Subscription> subscriptions_;
  engine::Task<> init_;
  std::vector<engine::Task<>> stores_;
};

// A bought starter bundle: the intent, the receipt check and then the
// claim reach the server; its reward is announced before the success;
// the transaction is confirmed once, after the check; the events come in
// the flow's order, with the revenue only for a receipt of the real store.
TEST_F(PurchaseFlowLoopbackTest, ABoughtOfferIsVerifiedRewardedClaimedConfirmedAndReported) {
  const auto game = Start(loop);
  for (const bool sandbox : {false, true}) {
    SCOPED_TRACE(sandbox ? "sandbox receipt" : "store receipt");
    backend.live_ops().payments().AnswerSandbox(sandbox);
    game->analytics->names.clear();
    outcomes.clear();
    const std::size_t before = PurchaseRequests().size();
    game->desktopStore->ScriptNextPurchase(PurchaseScript::Buy);
    game->composer->CorePurchasingManager()->InitiatePurchase(Starter());
    ASSERT_TRUE(Pump(loop, [&] { return PurchaseRequests().size() >= before + 3; }));

    const std::vector<std::string> requests = PurchaseRequests();
    EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()),
              (std::vector<std::string>{"signed_intent", "verify", "claim"}));
    ASSERT_EQ(outcomes.size(), 2u);
    const std::string transactionId = outcomes[1].substr(std::string("succeeded ").size());
    const auto rewards = backend.live_ops().payments().Rewards("install-1");
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.back().transactionId, transactionId);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"reward " + std::to_string(rewards.back().id) + " " + transactionId,
                                                  "succeeded " + transactionId}));
    EXPECT_TRUE(game->desktopStore->pending().empty()) << "confirmed";
    EXPECT_FALSE(game->desktopStore->ConfirmPendingPurchase(transactionId)) << "and only once";
    std::vector<std::string> events{"IAP_Make_Purchase", "Store_Product_Purchase_Started", "IAP_Process_Purchase",
                                    "Store_Product_Purchase_Success"};
    if (!sandbox) events.emplace_back("IAP_Purchase_Track_Revenue");
    EXPECT_EQ(game->analytics->names, events);
  }
}

// What the server answers an intent, and a purchase the player cancels.
TEST_F(PurchaseFlowLoopbackTest, OutcomeTable) {
  struct Case {
    const char* name;
    std::optional<Fault> intentFault;
    std::optional<PurchaseScript> store;
    std::vector<std::string> requests;
    std::string outcome;
  };
  const std::vector<Case> cases{
      {"no answer", Fault{0, 500}, {}, {"signed_intent"}, "failed none PurchasingUnavailable"},
      {"duplicate intent",
       Fault{0, 409, false, false, 4103},
       {},
       {"signed_intent", "revoke"},
       "failed none DuplicateIntent"},
      {"an unlisted code", Fault{0, 400, false, false, 4000}, {}, {"signed_intent"}, "failed none Unknown"},
      {"the player cancels",
       std::nullopt,
       PurchaseScript::UserCancelled,
       {"signed_intent", "revoke"},
       "failed glimo.bundle.starter UserCancelled"},
  };
  const auto game = Start(loop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outcomes.clear();
    if (c.intentFault) backend.live_ops().ScriptFaults("/api/v3/payments/signed_intent", {*c.intentFault});
    if (c.store) game->desktopStore->ScriptNextPurchase(*c.store);
    const std::size_t before = PurchaseRequests().size();
    game->composer->CorePurchasingManager()->InitiatePurchase(Starter());
    ASSERT_TRUE(Pump(loop, [&] { return !outcomes.empty(); }));
    loop.StepFrames(4, 0.25);
    const std::vector<std::string> requests = PurchaseRequests();
    EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()),
              c.requests);
    EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
  }
}

// A receipt the server refuses for good (an error body, not a timeout or
// a throttle): one check, no reward announced, nothing granted, the
// purchase failed and its intent revoked, the store transaction settled;
// the next purchase goes through.
TEST_F(PurchaseFlowLoopbackTest, AReceiptRefusedForGoodGrantsNothingAndSettlesThePurchase) {
  const auto game = Start(loop);
  backend.live_ops().ScriptFaults("/api/v3/payments/verify", {Fault{0, 422, false, false, 4106}});
  game->desktopStore->ScriptNextPurchase(PurchaseScript::Buy);
  game->composer->CorePurchasingManager()->InitiatePurchase(Starter());
  ASSERT_TRUE(Pump(loop, [&] { return !outcomes.empty(); }));
  loop.StepFrames(40, 0.25);
  EXPECT_EQ(outcomes, std::vector<std::string>{"failed glimo.bundle.starter ReceiptVerificationFailed"});
  EXPECT_EQ(PurchaseRequests(), (std::vector<std::string>{"signed_intent", "verify", "revoke"}));
  EXPECT_TRUE(backend.live_ops().payments().Rewards("install-1").empty());
  EXPECT_TRUE(game->desktopStore->pending().empty()) << "settled";
  EXPECT_TRUE(log.Contains("/api/payments/verify failed. Code 4106"));

  outcomes.clear();
  game->desktopStore->ScriptNextPurchase(PurchaseScript::Buy);
  game->composer->CorePurchasingManager()->InitiatePurchase(Starter());
  ASSERT_TRUE(Pump(loop, [&] { return outcomes.size() == 2; }));
  EXPECT_TRUE(outcomes[1].starts_with("succeeded ")) << outcomes[1];
}

// A transaction the last run left unconfirmed comes again after the next
// store initialisation; as another product was started since, it is
// restored rather than verified, and rewarded with its transaction id.
TEST_F(PurchaseFlowLoopbackTest, ATransactionLeftPendingIsRedeliveredAndRestoredInTheNextRun) {
  backend.live_ops().ScriptFaults("/api/v3/payments/verify", std::vector<Fault>(200, Fault{0, 503}));
  std::string transactionId;
  {
    engine::PlayerLoop firstRun;
    const auto game = Start(firstRun);
    game->desktopStore->ScriptNextPurchase(PurchaseScript::Buy);
    game->composer->CorePurchasingManager()->InitiatePurchase(Starter());
    ASSERT_TRUE(
        Pump(firstRun, [&] { return !game->desktopStore->pending().empty() && PurchaseRequests().size() >= 2; }));
    transactionId = game->desktopStore->pending()[0].transactionId;
    firstRun.RequestQuit();
    ASSERT_TRUE(Pump(firstRun, [&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed glimo.bundle.starter ReceiptVerificationFailed"});
    EXPECT_EQ(game->desktopStore->pending().size(), 1u) << "a check given up confirms nothing";
  }
  backend.live_ops().ScriptFaults("/api/v3/payments/verify", {});
  // The player then started buying another product.
  PurchasingData started;
  started._purchasingStoreProductId = "glimo.bundle.standard";
  ASSERT_FALSE(Data::PersistentDataSource<PurchasingData>(PurchasingConstants::PurchasingDataPath, std::nullopt)
                   .Save(started)
                   .IsError());

  outcomes.clear();
  const auto game = Start(loop);
  ASSERT_TRUE(Pump(loop, [&] { return game->desktopStore->pending().empty(); }));
  EXPECT_EQ(PurchaseRequests().back(), "restore");
  const auto rewards = backend.live_ops().payments().Rewards("install-1");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(outcomes, std::vector<std::string>{"reward " + std::to_string(rewards[0].id) + " " + transactionId});
  EXPECT_NE(std::ranges::find(game->analytics->names, "Store_Product_Restore_Success"), game->analytics->names.end());
}

// The store's initialisation as the flow meets it, and the attempt
// counter that survives a restart (a new loop, as a new process has).
TEST_F(PurchaseFlowLoopbackTest, InitialisationFailuresAndTheAttemptCounterAcrossRestarts) {
  {
    engine::PlayerLoop firstRun;
    const auto game = Start(firstRun);
    PurchasingManager& manager = *game->composer->CorePurchasingManager();
    game->desktopStore->ScriptNextInitialization({platform::store::StoreInitFailure::PurchasingUnavailable, false});
    const auto failing = game->composer->StoreAdapter()->Initialize({kStarter});
    EXPECT_FALSE(manager.IsAvailable()) << "pending again";
    ASSERT_TRUE(Pump(firstRun, [&] { return failing.IsCompleted(); }));
    EXPECT_FALSE(failing.Result());

    game->desktopStore->ScriptNextInitialization({platform::store::StoreInitFailure::NoProductsAvailable, true});
    EXPECT_THROW((void)game->composer->StoreAdapter()->Initialize({kStarter}), NoProductsAvailableException);

    stores_.push_back(manager.InitializeUnityPurchasing({kStarter}));
    ASSERT_TRUE(Pump(firstRun, [&] { return manager.IsAvailable(); }));
    game->desktopStore->ScriptNextPurchase(PurchaseScript::UserCancelled);
    manager.InitiatePurchase(Starter());
    ASSERT_TRUE(Pump(firstRun, [&] { return !outcomes.empty(); }));
  }
  const auto game = Start(loop);
  outcomes.clear();
  game->desktopStore->ScriptNextPurchase(PurchaseScript::UserCancelled);
  game->composer->CorePurchasingManager()->InitiatePurchase(Starter());
  ASSERT_TRUE(Pump(loop, [&] { return !outcomes.empty(); }));
  const auto saved = nlohmann::json::parse(ReadData(PurchasingConstants::PurchasingDataPath));
  EXPECT_EQ(saved["purchase_attempt_counter"], 2);
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
