/*
 * Runs the desktop store against a listener that writes down its callbacks, with a state file per
 * test. A test initialises the store, starts a purchase, answers it by script or by hand, and
 * steps the loop once, since deliveries and most failures come there. Making a second store on the
 * same file plays the part of the next run of the game, which is how redelivery is checked. The
 * remaining tests cover failed initialisation, failed purchases and a damaged state file.
 */
#include "platform/store/desktop_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/runtime/log.h"
#include "platform/store/store_receipt.h"

namespace platform::store {
namespace {

// The store signs its receipts with this and the test reads them back with it, so both sides must
// use the same value.
constexpr const char* kKey = "shared-signature-key";

// no_ads stands here as a consumable, while Initialize below registers it as non-consumable. The
// difference shows which of the two decides the kind.
const std::vector<DesktopStoreProduct> kTable{
    {"com.glimo.coins_small", DesktopProductKind::Consumable, "$1.99", "1.99", "USD"},
    {"com.glimo.no_ads", DesktopProductKind::Consumable, "$4.99", "4.99", "USD"},
};

// Writes down every callback, answering purchases as told.
struct RecordingListener final : IDesktopStoreListener {
  // Reasons are written as their enum numbers, so the expected strings depend on the order of the
  // enum's values.
  void OnInitializeFailed(StoreInitFailure reason, const std::string&) override {
    calls.push_back("init failed " + std::to_string(static_cast<int>(reason)));
    if (throwOnFailure) throw std::runtime_error("no store");
  }
  ProcessingResult ProcessPurchase(const DesktopTransaction& transaction) override {
    calls.push_back("process " + transaction.productId + " " + transaction.transactionId);
    delivered.push_back(transaction);
    return answer;
  }
  void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) override {
    calls.push_back("failed " + productId + " " + std::to_string(static_cast<int>(reason)));
  }
  void OnInitialized() override { calls.push_back("initialized"); }

  std::vector<std::string> calls;
  std::vector<DesktopTransaction> delivered;
  // Pending keeps a delivered transaction in the store until it is confirmed; Complete lets the
  // store forget it at once.
  ProcessingResult answer = ProcessingResult::Pending;
  bool throwOnFailure = false;
};

class DesktopStoreTest : public ::testing::Test {
 protected:
  // The test's name is part of the file name, so tests running at the same time do not share
  // state.
  std::filesystem::path StateFile() const {
    return std::filesystem::path(::testing::TempDir()) /
           (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_store.json");
  }
  // Also cleared before the test, in case an interrupted run left a file with open transactions.
  void SetUp() override { std::filesystem::remove(StateFile()); }
  void TearDown() override { std::filesystem::remove(StateFile()); }

  std::unique_ptr<DesktopStore> MakeStore() {
    auto store = std::make_unique<DesktopStore>(loop_, kTable, StateFile(), kKey);
    // Without an automatic answer a purchase stays asked until the test calls Answer, unless a
    // script decides it.
    store->SetAutomaticAnswer(std::nullopt);
    return store;
  }
  // Initialises with the table's ids and the no-ads one as non-consumable.
  void Initialize(DesktopStore& store, RecordingListener& listener) {
    // The third id is not in the table. It must not stop the initialisation, and the store must
    // not offer it afterwards.
    store.Initialize(listener, {{"com.glimo.coins_small", DesktopProductKind::Consumable},
                                {"com.glimo.no_ads", DesktopProductKind::NonConsumable},
                                {"com.glimo.unknown", DesktopProductKind::Consumable}});
    loop_.StepFrame(1.0 / 60.0);
  }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
};

TEST_F(DesktopStoreTest, InitialisationAnswersTheRegisteredProductsTheTableKnows) {
  auto store = MakeStore();
  RecordingListener listener;
  Initialize(*store, listener);
  EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"});
  ASSERT_TRUE(store->IsInitialized());
  const auto noAds = store->Product("com.glimo.no_ads");
  ASSERT_TRUE(noAds.has_value());
  EXPECT_EQ(noAds->kind, DesktopProductKind::NonConsumable) << "the registration sets the kind";
  EXPECT_EQ(noAds->localizedPrice, "$4.99");
  EXPECT_EQ(noAds->price, "4.99");
  EXPECT_EQ(noAds->isoCurrencyCode, "USD");
  EXPECT_FALSE(store->Product("com.glimo.unknown").has_value());
}

TEST_F(DesktopStoreTest, InitialisationFailures) {
  {
    auto store = MakeStore();
    RecordingListener listener;
    // None of the registered ids is in the table, which gives reason 1, no products available,
    // without any script.
    store->Initialize(listener, {{"com.glimo.unknown", DesktopProductKind::Consumable}});
    EXPECT_TRUE(listener.calls.empty()) << "the failure comes on the loop";
    loop_.StepFrame(1.0 / 60.0);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"init failed 1"});
  }
  {
    auto store = MakeStore();
    RecordingListener listener;
    listener.throwOnFailure = true;
    // The true makes the failure come inside Initialize, so what the listener throws travels up to
    // the caller.
    store->ScriptNextInitialization({StoreInitFailure::NoProductsAvailable, true});
    EXPECT_THROW(Initialize(*store, listener), std::runtime_error) << "a synchronous failure leaves Initialize";
    EXPECT_FALSE(store->IsInitialized());
  }
  {
    auto store = MakeStore();
    RecordingListener listener;
    listener.throwOnFailure = true;
    // With false the failure comes on the loop, where no caller could catch the listener's
    // exception; the store logs it instead.
    store->ScriptNextInitialization({StoreInitFailure::PurchasingUnavailable, false});
    store->Initialize(listener, {{"com.glimo.no_ads", DesktopProductKind::NonConsumable}});
    EXPECT_NO_THROW(loop_.StepFrame(1.0 / 60.0)) << "a later failure's exception stays in the store";
    EXPECT_EQ(listener.calls, std::vector<std::string>{"init failed 0"});
    // The log spans the whole test, so a count of 1 also shows that the exception that left
    // Initialize above was not logged.
    EXPECT_EQ(log_.Count(engine::LogType::Exception), 1u);
  }
  {
    auto store = MakeStore();
    RecordingListener listener;
    store->ScriptNextInitialization({StoreInitFailure::AppNotKnown, false});
    Initialize(*store, listener);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"init failed 2"});
    EXPECT_FALSE(store->IsInitialized());
    listener.calls.clear();
    // The script was used up by the failure, so the same store can now be initialised normally.
    Initialize(*store, listener);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"}) << "a script covers one initialisation";
  }
}

TEST_F(DesktopStoreTest, ABoughtPurchaseIsDeliveredWithASignedReceiptAndKeptUntilConfirmed) {
  auto store = MakeStore();
  RecordingListener listener;
  Initialize(*store, listener);
  std::vector<std::string> asked;
  store->OnAsked([&asked](const DesktopStoreProduct& product) { asked.push_back(product.localizedPrice); });
  store->InitiatePurchase("com.glimo.coins_small");
  // No frame has run yet, so the question is put inside InitiatePurchase.
  EXPECT_EQ(asked, std::vector<std::string>{"$1.99"});
  ASSERT_TRUE(store->asking().has_value());
  EXPECT_TRUE(store->Answer(true));
  EXPECT_FALSE(store->Answer(true)) << "nothing is asked any more";
  // Answer merely settles the question; the listener gets the purchase on this frame.
  loop_.StepFrame(1.0 / 60.0);

  ASSERT_EQ(listener.delivered.size(), 1u);
  // A copy, because the second purchase below appends to delivered and could move its elements.
  const DesktopTransaction transaction = listener.delivered[0];
  EXPECT_EQ(ReadSignedReceipt(kKey, transaction.receipt),
            (StoreReceiptContent{"com.glimo.coins_small", transaction.transactionId}));
  EXPECT_EQ(store->pending(), std::vector{transaction});
  EXPECT_TRUE(store->ConfirmPendingPurchase(transaction.transactionId));
  EXPECT_TRUE(store->pending().empty());
  // Confirming removed the transaction, so a repeated confirmation finds nothing and says so.
  EXPECT_FALSE(store->ConfirmPendingPurchase(transaction.transactionId));

  store->InitiatePurchase("com.glimo.coins_small");
  store->Answer(true);
  loop_.StepFrame(1.0 / 60.0);
  ASSERT_EQ(listener.delivered.size(), 2u);
  // The first transaction is confirmed and gone by now, yet its id must not be used again.
  EXPECT_NE(listener.delivered[1].transactionId, transaction.transactionId);
}

TEST_F(DesktopStoreTest, ACompletedPurchaseIsForgottenAtOnce) {
  auto store = MakeStore();
  RecordingListener listener;
  listener.answer = ProcessingResult::Complete;
  Initialize(*store, listener);
  // The script buys without asking, so no Answer is needed here.
  store->ScriptNextPurchase(PurchaseScript::Buy);
  store->InitiatePurchase("com.glimo.no_ads");
  loop_.StepFrame(1.0 / 60.0);
  EXPECT_EQ(listener.delivered.size(), 1u);
  EXPECT_TRUE(store->pending().empty());
}

TEST_F(DesktopStoreTest, PurchaseFailures) {
  struct Case {
    const char* name;
    // What the case does to an initialised store. The loop below steps one frame after it and
    // expects exactly one callback.
    std::function<void(DesktopStore&)> act;
    std::string expected;
    bool initializedAfter;
  };
  const std::vector<Case> cases{
      {"the player cancels", [](DesktopStore& s) { s.InitiatePurchase("com.glimo.no_ads"), s.Answer(false); },
       "failed com.glimo.no_ads 4", true},
      {"scripted cancel",
       [](DesktopStore& s) {
         s.ScriptNextPurchase(PurchaseScript::UserCancelled), s.InitiatePurchase("com.glimo.no_ads");
       },
       "failed com.glimo.no_ads 4", true},
      {"declined",
       [](DesktopStore& s) {
         s.ScriptNextPurchase(PurchaseScript::PaymentDeclined), s.InitiatePurchase("com.glimo.no_ads");
       },
       "failed com.glimo.no_ads 5", true},
      {"scripted unavailable product",
       [](DesktopStore& s) {
         s.ScriptNextPurchase(PurchaseScript::ProductUnavailable), s.InitiatePurchase("com.glimo.no_ads");
       },
       "failed com.glimo.no_ads 2", true},
      {"unknown product", [](DesktopStore& s) { s.InitiatePurchase("com.glimo.unknown"); },
       "failed com.glimo.unknown 2", true},
      {"second purchase while one is asked",
       [](DesktopStore& s) { s.InitiatePurchase("com.glimo.no_ads"), s.InitiatePurchase("com.glimo.coins_small"); },
       "failed com.glimo.coins_small 1", true},
      {"store drops out",
       [](DesktopStore& s) {
         s.ScriptNextPurchase(PurchaseScript::StoreUnavailable), s.InitiatePurchase("com.glimo.no_ads");
       },
       "failed com.glimo.no_ads 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the saved state of the one before.
    std::filesystem::remove(StateFile());
    auto store = MakeStore();
    RecordingListener listener;
    Initialize(*store, listener);
    // Drops the entry from initialisation, leaving just what the case causes.
    listener.calls.clear();
    c.act(*store);
    loop_.StepFrame(1.0 / 60.0);
    EXPECT_EQ(listener.calls, std::vector<std::string>{c.expected});
    EXPECT_EQ(store->IsInitialized(), c.initializedAfter);
    EXPECT_TRUE(store->pending().empty());
  }
  {
    SCOPED_TRACE("after the store dropped out");
    auto store = MakeStore();
    RecordingListener listener;
    Initialize(*store, listener);
    store->ScriptNextPurchase(PurchaseScript::StoreUnavailable);
    store->InitiatePurchase("com.glimo.no_ads");
    loop_.StepFrame(1.0 / 60.0);
    listener.calls.clear();
    // This purchase has no script. It fails with reason 0 because the store is no longer
    // initialised, and the player is not asked.
    store->InitiatePurchase("com.glimo.no_ads");
    loop_.StepFrame(1.0 / 60.0);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"failed com.glimo.no_ads 0"});
  }
}

TEST_F(DesktopStoreTest, UnconfirmedTransactionsAreDeliveredAgainAfterTheNextRunsInitialisation) {
  DesktopTransaction left;
  {
    auto store = MakeStore();
    RecordingListener listener;
    Initialize(*store, listener);
    store->ScriptNextPurchase(PurchaseScript::Buy);
    store->InitiatePurchase("com.glimo.coins_small");
    loop_.StepFrame(1.0 / 60.0);
    ASSERT_EQ(listener.delivered.size(), 1u);
    // Copied out of the block, as the listener ends with it while the transaction is compared with
    // the next run's delivery.
    left = listener.delivered[0];
    listener.calls.clear();
    Initialize(*store, listener);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"}) << "not again in the run that made it";
  }
  // A new store on the same file stands for the next run; it knows the open transaction just from
  // what was saved.
  auto store = MakeStore();
  RecordingListener listener;
  Initialize(*store, listener);
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"initialized", "process com.glimo.coins_small " + left.transactionId}));
  // The whole transaction has to match, including its receipt, not merely the id.
  EXPECT_EQ(listener.delivered, std::vector{left});
  listener.calls.clear();
  Initialize(*store, listener);
  EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"}) << "delivered once per run";

  store->ScriptNextPurchase(PurchaseScript::Buy);
  store->InitiatePurchase("com.glimo.coins_small");
  loop_.StepFrame(1.0 / 60.0);
  EXPECT_NE(listener.delivered.back().transactionId, left.transactionId) << "ids stay unique across runs";

  ASSERT_TRUE(store->ConfirmPendingPurchase(left.transactionId));
  ASSERT_TRUE(store->ConfirmPendingPurchase(listener.delivered.back().transactionId));
  // The earlier store still exists here, so its confirmations must already have reached the file
  // by the time this one reads it.
  auto next = MakeStore();
  RecordingListener nextListener;
  Initialize(*next, nextListener);
  EXPECT_EQ(nextListener.calls, std::vector<std::string>{"initialized"}) << "confirmed ones stay gone";
}

TEST_F(DesktopStoreTest, AnUnreadableStateFileStartsEmptyAndIsReported) {
  {
    // The inner block closes the stream, so the text is on disk before the store is made.
    std::ofstream out(StateFile());
    out << "{ not json";
  }
  auto store = MakeStore();
  // Initialize has not been called: the file is read, and the error logged, while the store is
  // constructed.
  EXPECT_TRUE(store->pending().empty());
  EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace platform::store
