#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/prefs/file_system.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/inventory/inventory_builder.h"
#include "live_purchasing.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"
#include "meta/rewards/glimo_shop_service.h"
#include "purchasing_fixture.h"
#include "shop/purchasing/purchasing_constants.h"
#include "shop/purchasing/purchasing_manager.h"
#include "shop/purchasing/unity_platform_purchasing.h"
#include "support/fork_helper.h"
#include "support/quiet_analytics_service.h"

namespace Calmorren::Purchasing::testing {
namespace {

namespace fs = std::filesystem;

// Where a child stops itself with SIGKILL, the first time its run gets
// there: right after the store delivered a purchase, after the server's
// receipt check answered, after the grant was made, and right after the
// store was told the purchase is done.
enum class Moment { Random, Delivered, ReceiptChecked, Granted, Confirmed };

void StopAt(Moment moment, Moment now) {
  if (moment == now) ::kill(::getpid(), SIGKILL);
}

// The claims the purchase flow made, by the transaction whose check came
// just before: the store records a confirmation that came before its
// transaction's claim in "store/confirmed_unclaimed" (a claim made after
// the confirmation is lost to a kill between the two).
struct Claims {
  std::optional<std::string> checked;  // the last transaction the server accepted
  std::set<std::string> claimed;
};

// The platform store: what it charged ("store/paid.json", in order) and
// what it was told is done ("store/confirmed/<transaction>"); it delivers
// every paid, unconfirmed purchase again at the next start. Each charge's
// number in the run goes to `report`.
class FileStore final : public IUnityPlatformPurchasing {
 public:
  FileStore(fs::path folder, int report, Moment dieAt, std::shared_ptr<Claims> claims = nullptr)
      : folder_(std::move(folder)), report_(report), dieAt_(dieAt), claims_(std::move(claims)) {}

  [[nodiscard]] std::vector<std::string> Paid() const {
    if (!fs::exists(folder_ / "paid.json")) return {};
    return nlohmann::json::parse(engine::ReadWholeFile(folder_ / "paid.json")).get<std::vector<std::string>>();
  }
  [[nodiscard]] bool Confirmed(const std::string& transactionId) const {
    return fs::exists(folder_ / "confirmed" / transactionId);
  }
  // The purchases a kill left paid and unconfirmed.
  void DeliverPending() {
    for (const std::string& transactionId : Paid())
      if (!Confirmed(transactionId)) processed_.Raise(Delivery(transactionId));
  }

  [[nodiscard]] bool IsAvailable() const override { return true; }
  engine::Event<const shop::StoreProduct&>& PurchaseProcessed() override { return processed_; }
  engine::Event<const shop::StoreProduct&, StorePurchaseFailureReason>& ProductPurchaseFailed() override {
    return failed_;
  }
  void SetNonConsumableStoreProductIds(const std::optional<std::vector<std::string>>&) override {}
  engine::Task<bool> Initialize(const std::vector<std::string>&) override {
    return engine::Task<bool>::FromResult(true);
  }
  void InitiatePurchase(const std::string& storeProductId) override {
    const std::int64_t n = ++charged_;
    const std::string transactionId = "txn-" + std::to_string(::getpid()) + "-" + std::to_string(n);
    auto paid = Paid();
    paid.push_back(transactionId);
    engine::WriteFileAtomically(folder_ / "paid.json", nlohmann::json(paid).dump());
    if (report_ >= 0 && ::write(report_, &n, sizeof n) != sizeof n) ::_exit(3);
    processed_.Raise(Delivery(transactionId, storeProductId));
    StopAt(dieAt_, Moment::Delivered);
  }
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(const std::string&) const override {
    return std::nullopt;
  }
  void ConfirmPendingPurchase(const shop::StoreProduct& product) override {
    if (claims_ && !claims_->claimed.contains(product.TransactionId)) {
      std::ofstream(folder_ / "confirmed_unclaimed", std::ios::app) << product.TransactionId << '\n';
    }
    engine::WriteFileAtomically(folder_ / "confirmed" / product.TransactionId, "");
    StopAt(dieAt_, Moment::Confirmed);
  }

 private:
  fs::path folder_;
  int report_;
  Moment dieAt_;
  std::shared_ptr<Claims> claims_;
  std::int64_t charged_ = 0;
  engine::Event<const shop::StoreProduct&> processed_;
  engine::Event<const shop::StoreProduct&, StorePurchaseFailureReason> failed_;
};

// The server's checks, stopping after a receipt check's answer and noting
// which transaction each claim follows.
class StoppingVerifier final : public IPurchaseVerifier {
 public:
  StoppingVerifier(std::shared_ptr<IPurchaseVerifier> inner, Moment dieAt, std::shared_ptr<Claims> claims)
      : inner_(std::move(inner)), dieAt_(dieAt), claims_(std::move(claims)) {}
  engine::Task<LiveOps::IntentVerificationResult> VerifyIntent(std::string intentJwt) override {
    return inner_->VerifyIntent(std::move(intentJwt));
  }
  engine::Task<> RevokeStoreProduct(std::string storeProductId) override {
    return inner_->RevokeStoreProduct(std::move(storeProductId));
  }
  engine::Task<LiveOps::ReceiptVerificationActionResult> VerifyReceipt(std::string receipt) override {
    const auto inner = inner_;
    const auto claims = claims_;
    const auto transaction = platform::store::ReadSignedReceipt(kReceiptKey, receipt);
    const auto check = inner->VerifyReceipt(std::move(receipt));
    const LiveOps::ReceiptVerificationActionResult result = co_await check;
    if (result.Successful && transaction) claims->checked = transaction->transactionId;
    StopAt(dieAt_, Moment::ReceiptChecked);
    co_return result;
  }
  void ClaimProduct(std::uint32_t catalogProductId) override {
    if (claims_->checked) claims_->claimed.insert(*claims_->checked);
    inner_->ClaimProduct(catalogProductId);
  }

 private:
  std::shared_ptr<IPurchaseVerifier> inner_;
  Moment dieAt_;
  std::shared_ptr<Claims> claims_;
};

// Grants every item into the inventory.
class InventoryRewards final : public meta::IGlimoRewardsService {
 public:
  explicit InventoryRewards(std::shared_ptr<Inventory::IInventory> inventory) : inventory_(std::move(inventory)) {}
  void GrantReward(const std::string& itemType, int quantity) override { inventory_->Add(itemType, quantity); }

 private:
  std::shared_ptr<Inventory::IInventory> inventory_;
};

class NoCoins final : public meta::IUserCoinsService {
 public:
  [[nodiscard]] int CurrentCoins() const override { return 0; }
  void SetCoins(int) override {}
  void AddCoins(int) override {}
  void RemoveCoins(int) override {}
  [[nodiscard]] int GetCoinsForLevelWin(int) const override { return 0; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 0; }
};

// Analytics as it leaves the game: each grant's report is out for good
// once made, a JSON line of "reports.jsonl" (item, quantity, transaction).
class GrantReports final : public test_support::QuietAnalyticsService {
 public:
  explicit GrantReports(fs::path file) : file_(std::move(file)) {}
  void HandleReward(analytics::ScreenType, const std::string& rewardType, int count, int, const std::string&,
                    const std::optional<analytics::PurchaseData>& purchase) override {
    std::ofstream out(file_, std::ios::app);
    out << nlohmann::json{{"item", rewardType},
                          {"quantity", count},
                          {"transaction", purchase ? purchase->TransactionId : std::string()}}
               .dump()
        << '\n';
  }

 private:
  fs::path file_;
};

// The real files on a phone's slow flash: each file flush takes a while,
// so the game's saves lag behind its requests as they do on a device.
class SlowFlash final : public engine::FileSystem {
 public:
  bool Exists(const fs::path& path) override { return real_.Exists(path); }
  bool IsFolder(const fs::path& path) override { return real_.IsFolder(path); }
  std::string Read(const fs::path& path) override { return real_.Read(path); }
  void CreateFolders(const fs::path& folder) override { real_.CreateFolders(folder); }
  Handle Open(const fs::path& path) override { return real_.Open(path); }
  void Write(Handle file, std::string_view bytes) override { real_.Write(file, bytes); }
  void Sync(Handle file) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    real_.Sync(file);
  }
  void Close(Handle file) override { real_.Close(file); }
  void Rename(const fs::path& from, const fs::path& to) override { real_.Rename(from, to); }
  void Link(const fs::path& from, const fs::path& to) override { real_.Link(from, to); }
  bool Remove(const fs::path& path) override { return real_.Remove(path); }
  void SyncFolder(const fs::path& folder) override { real_.SyncFolder(folder); }

 private:
  engine::FileSystem& real_ = engine::RealFileSystem();
};

// One run of the game's purchasing as the host runs it, saves going through
// the background writer: the purchase flow over the SDK host's composer and
// the live-ops facade, the shop service granting into the saved inventory
// (its reports to `reports`), and the store, which delivers again what the
// last run left unconfirmed.
struct GameRun {
  GameRun(engine::PlayerLoop& loop, const std::string& serverUrl, const fs::path& folder, int report, Moment dieAt)
      : files(flash),
        saver(saves),
        store(std::make_shared<FileStore>(folder / "store", report, dieAt, claims)),
        purchasing(serverUrl, store),
        verifier(std::make_shared<StoppingVerifier>(purchasing.composer->Verifier(), dieAt, claims)),
        manager(purchasing.loggers, *purchasing.analytics,
                PurchasingManager::Services{
                    store,
                    std::make_shared<Data::PersistentDataSource<PurchasingData>>(
                        PurchasingConstants::PurchasingDataPath, PurchasingData{}),
                    verifier, purchasing.composer->AccessPoint(), purchasing.composer->CatalogCache(),
                    purchasing.composer->Restorer(),
                    std::make_shared<DeliveredPurchaseHandler>(DeliveredPurchaseHandler::Services{
                        verifier, purchasing.composer->Restorer(), purchasing.composer->RewardsManager(), store})}),
        inventory(Inventory::Builder::Default()
                      .WithStorage(std::make_shared<meta::PersistentDataSourceInventoryStorage>())
                      .Build()),
        shopService(purchasing.composer->RewardsManager(), std::make_shared<InventoryRewards>(inventory),
                    std::make_shared<NoCoins>(), std::make_shared<GrantReports>(folder / "reports.jsonl"), inventory,
                    purchasing.loggers) {
    saves.EndFramesOf(loop);
    shopService.Initialize();
    // After the shop service's: its grant is made when this one runs.
    granted = purchasing.composer->RewardsManager()->RewardReceived().Subscribe(
        [dieAt](const shop::UserReward&, const std::string&) { StopAt(dieAt, Moment::Granted); });
    purchasing.composer->Initialize();
    init = purchasing.liveOps->Init();
    store->DeliverPending();
  }

  // Buys the starter bundle (catalogue product 101) again and again, each
  // time with a fresh intent.
  engine::Task<> BuyForever() {
    for (std::int64_t n = 1;; ++n) {
      engine::TaskCompletionSource<> outcome;
      const engine::Subscription succeeded =
          manager.PurchaseSucceeded().Subscribe([outcome](const shop::StoreProduct&) { outcome.TrySetResult(); });
      const engine::Subscription failed = manager.PurchaseFailed().Subscribe(
          [outcome](const std::optional<shop::StoreProduct>&, FailureReason) { outcome.TrySetResult(); });
      manager.InitiatePurchase(
          {"1", kStarter, 101, "intent-" + std::to_string(::getpid()) + "-" + std::to_string(n), 1.99, "coins"});
      co_await outcome.GetTask();
    }
  }

  SlowFlash flash;
  engine::ScopedFileSystem files;
  engine::BackgroundFileWriter saves;
  engine::ScopedFileSaver saver;
  std::shared_ptr<Claims> claims = std::make_shared<Claims>();
  std::shared_ptr<FileStore> store;
  LivePurchasing purchasing;
  std::shared_ptr<IPurchaseVerifier> verifier;
  PurchasingManager manager;
  std::shared_ptr<Inventory::IInventory> inventory;
  meta::GlimoShopService shopService;
  engine::Subscription granted;
  engine::Task<> init;
};

void StepUntil(engine::PlayerLoop& loop, const std::function<bool()>& done) {
  while (!done()) {
    loop.StepFrame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

[[noreturn]] void BuyUntilKilled(const std::string& serverUrl, const fs::path& folder, int report, Moment dieAt) {
  // However the run goes, it ends: a child that never reaches its moment
  // dies by the alarm, which the parent reports.
  ::alarm(120);
  engine::PlayerLoop loop;
  GameRun run(loop, serverUrl, folder, report, dieAt);
  run.BuyForever().Forget();
  StepUntil(loop, [] { return false; });
  ::_exit(6);
}

// Without buying: runs until the init answer's unconsumed rewards were
// taken, every paid purchase is confirmed, no consumption waits to be
// reported and every trigger (the claims) reached the server. Ids left
// queued by a run whose consumption did reach the server stay on disk:
// start-up sends nothing when the server lists no unconsumed reward and
// nothing is announced, so only then may a queue remain.
[[noreturn]] void Recover(const std::string& serverUrl, const fs::path& folder) {
  engine::PlayerLoop loop;
  GameRun run(loop, serverUrl, folder, -1, Moment::Random);
  int announced = 0;
  RewardsManager& rewards = *run.purchasing.composer->RewardsManager();
  const engine::Subscription counting =
      rewards.RewardReceived().Subscribe([&announced](const shop::UserReward&, const std::string&) { ++announced; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  StepUntil(loop, [&] {
    if (std::chrono::steady_clock::now() > deadline) ::_exit(4);
    for (const std::string& transactionId : run.store->Paid())
      if (!run.store->Confirmed(transactionId)) return false;
    return run.init.IsCompleted() && run.purchasing.liveOps->User().TriggerQueue().empty() &&
           (announced == 0 || (rewards.Data()._pendingRewardIdQueue.empty() && rewards.AwaitingGrantSaves() == 0));
  });
  run.saves.Flush();
  ::_exit(0);
}

// The paid purchases the server verified with no catalogue claim of product
// 101 accepted after: in the order the server answered, each first
// verification of a transaction owes a claim and each accepted claim pays
// one owed (a claim sent twice pays nothing more).
int UnclaimedPurchases(glimo::backend::TestBackend& backend) {
  std::set<std::string> verified;
  int owed = 0;
  for (const auto& request : backend.live_ops().Requests()) {
    if (request.status < 200 || request.status > 299) continue;
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) continue;
    if (request.path == "/api/v3/payments/verify") {
      const auto receipt = platform::store::ReadSignedReceipt(kReceiptKey, body.value("receipt", ""));
      if (receipt && verified.insert(receipt->transactionId).second) ++owed;
      continue;
    }
    if (request.path != "/api/v3/init" && request.path != "/api/v3/campaigns") continue;
    for (const auto& trigger : body.value("triggers", nlohmann::json::array()))
      if (owed > 0 && trigger.value("key", "") == "catalog_product_claim" &&
          trigger.value("arguments", nlohmann::json::object()).value("catalog_product_id", 0) == 101)
        --owed;
  }
  return owed;
}

// Children buy the starter bundle (500 coins, 3 undo) again and again and
// die: each of the purchase's moments twice (a child stops itself there),
// then at random moments; each next child starts where the store, the
// server and the files left off. At the end every paid purchase was granted
// once, consumed once on the server and claimed at least once, and every
// grant was reported once at most, with its transaction.
TEST(PurchaseKillTest, EveryPaidPurchaseIsGrantedExactlyOnceAcrossKills) {
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerPrefs::DeleteAll();
  // Made before the server starts its threads.
  test_support::ForkHelper forks({
      [&](const std::string& url, std::int64_t moment, int report) {
        BuyUntilKilled(url, folder.path(), report, static_cast<Moment>(moment));
      },
      [&](const std::string& url, std::int64_t, int) { Recover(url, folder.path()); },
  });
  glimo::backend::TestBackend backend;
  backend.game_server().SetSignatureKey(kReceiptKey);
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delayUs(0, 400'000);
  std::vector<Moment> kills;
  for (int round = 0; round < 2; ++round)
    for (const Moment moment : {Moment::Delivered, Moment::ReceiptChecked, Moment::Granted, Moment::Confirmed})
      kills.push_back(moment);
  kills.insert(kills.end(), 4, Moment::Random);
  std::int64_t reported = 0;
  for (std::size_t kill = 0; kill < kills.size(); ++kill) {
    const Moment moment = kills[kill];
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = forks.Fork(0, backend.BaseUrl(), static_cast<std::int64_t>(moment), pipeEnds[1]);
    ASSERT_GE(child, 0);
    ::close(pipeEnds[1]);
    if (moment == Moment::Random) {
      // However slow the machine, the child has paid once before it dies.
      std::int64_t paid = 0;
      ASSERT_EQ(::read(pipeEnds[0], &paid, sizeof paid), static_cast<ssize_t>(sizeof paid)) << "kill " << kill;
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
      ASSERT_EQ(::kill(child, SIGKILL), 0);
    }
    const int status = forks.Wait(child);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "kill " << kill << ": the buyer stopped otherwise (exit " << WEXITSTATUS(status) << ", signal "
        << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
    for (std::int64_t n; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) reported += 1;
    ::close(pipeEnds[0]);
  }

  const pid_t child = forks.Fork(1, backend.BaseUrl(), 0);
  ASSERT_GE(child, 0);
  const int status = forks.Wait(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the last run did not recover";

  const std::vector<std::string> paid = FileStore(folder.path() / "store", -1, Moment::Random).Paid();
  ASSERT_GE(static_cast<std::int64_t>(paid.size()), reported);
  const auto rewards = backend.live_ops().payments().Rewards("install-1");
  ASSERT_EQ(rewards.size(), paid.size());
  for (std::size_t i = 0; i < paid.size(); ++i) {
    EXPECT_EQ(rewards[i].transactionId, paid[i]);
    EXPECT_TRUE(rewards[i].consumed) << paid[i];
  }
  EXPECT_EQ(UnclaimedPurchases(backend), 0) << "a paid purchase's catalogue claim was lost";
  EXPECT_FALSE(fs::exists(folder.path() / "store" / "confirmed_unclaimed"))
      << "confirmed before their claims: " << engine::ReadWholeFile(folder.path() / "store" / "confirmed_unclaimed");
  const auto inventory = Inventory::InventoryData::FromJson(engine::ReadWholeFile(
      folder.path() / meta::PersistentDataSourceInventoryStorage::FilePath(Inventory::Builder::MainInventoryId)));
  const auto count = [&](std::string_view id) {
    for (const auto& item : inventory.GetItems())
      if (item->ItemId() == id) return item->Count();
    return 0;
  };
  const auto purchases = static_cast<std::int32_t>(paid.size());
  EXPECT_EQ(count("coins"), 500 * purchases);
  EXPECT_EQ(count("undo"), 3 * purchases);
  for (const auto& reward : rewards) EXPECT_EQ(count(meta::GlimoShopService::GrantMarker(reward.id)), 1);
  // A report is out once made: none twice, none without its transaction.
  std::map<std::pair<std::string, std::string>, int> reports;
  std::ifstream lines(folder.path() / "reports.jsonl");
  for (std::string line; std::getline(lines, line);) {
    const auto report = nlohmann::json::parse(line);
    const std::string transaction = report.value("transaction", "");
    EXPECT_NE(std::ranges::find(paid, transaction), paid.end())
        << "a grant reported with transaction \"" << transaction << "\"";
    const auto key = std::make_pair(transaction, report.value("item", ""));
    EXPECT_EQ(++reports[key], 1) << report.value("item", "") << " of " << transaction << " reported twice";
  }
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
