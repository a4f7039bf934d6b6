#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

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
#include "support/quiet_analytics_service.h"

namespace Calmorren::Purchasing::testing {
namespace {

namespace fs = std::filesystem;

// The platform store: what it charged ("store/paid.json", in order) and
// what it was told is done ("store/confirmed/<transaction>"); it delivers
// every paid, unconfirmed purchase again at the next start.
class FileStore final : public IStoreTransactions {
 public:
  explicit FileStore(fs::path folder) : folder_(std::move(folder)) {}

  [[nodiscard]] std::vector<std::string> Paid() const {
    if (!fs::exists(folder_ / "paid.json")) return {};
    return nlohmann::json::parse(engine::ReadWholeFile(folder_ / "paid.json")).get<std::vector<std::string>>();
  }
  [[nodiscard]] bool Confirmed(const std::string& transactionId) const {
    return fs::exists(folder_ / "confirmed" / transactionId);
  }
  void Pay(const std::string& transactionId) {
    auto paid = Paid();
    paid.push_back(transactionId);
    engine::WriteFileAtomically(folder_ / "paid.json", nlohmann::json(paid).dump());
  }
  void ConfirmPendingPurchase(const shop::StoreProduct& product) override {
    engine::WriteFileAtomically(folder_ / "confirmed" / product.TransactionId, "");
  }

 private:
  fs::path folder_;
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
// the background writer: the SDK host's composer over the live-ops facade,
// the shop service granting into the saved inventory, and the store.
struct GameRun {
  GameRun(engine::PlayerLoop& loop, const std::string& serverUrl, const fs::path& storeFolder)
      : files(flash),
        saver(saves),
        store(std::make_shared<FileStore>(storeFolder)),
        purchasing(serverUrl, store),
        inventory(Inventory::Builder::Default()
                      .WithStorage(std::make_shared<meta::PersistentDataSourceInventoryStorage>())
                      .Build()),
        shopService(purchasing.composer->RewardsManager(), std::make_shared<InventoryRewards>(inventory),
                    std::make_shared<NoCoins>(), std::make_shared<test_support::QuietAnalyticsService>(), inventory,
                    purchasing.loggers) {
    saves.EndFramesOf(loop);
    shopService.Initialize();
    purchasing.composer->Initialize();
    init = purchasing.liveOps->Init();
    for (const std::string& transactionId : store->Paid())
      if (!store->Confirmed(transactionId)) purchasing.handler->OnPurchaseDelivered(Delivery(transactionId)).Forget();
  }

  // Buys the starter bundle again and again, writing the number of each
  // purchase the store charged to `report`.
  engine::Task<> BuyForever(int report) {
    for (std::int64_t n = 1;; ++n) {
      const std::string transactionId = "txn-" + std::to_string(::getpid()) + "-" + std::to_string(n);
      PurchasingData started;
      started._purchasingStoreProductId = kStarter;
      (void)Data::PersistentDataSource<PurchasingData>(PurchasingConstants::PurchasingDataPath, std::nullopt)
          .Save(started);
      const auto intent = purchasing.composer->Verifier()->VerifyIntent(transactionId);
      if (co_await intent != LiveOps::IntentVerificationResult::Success) ::_exit(5);
      store->Pay(transactionId);
      if (::write(report, &n, sizeof n) != sizeof n) ::_exit(3);
      const auto delivered = purchasing.handler->OnPurchaseDelivered(Delivery(transactionId));
      co_await delivered;
    }
  }

  SlowFlash flash;
  engine::ScopedFileSystem files;
  engine::BackgroundFileWriter saves;
  engine::ScopedFileSaver saver;
  std::shared_ptr<FileStore> store;
  LivePurchasing purchasing;
  std::shared_ptr<Inventory::IInventory> inventory;
  meta::GlimoShopService shopService;
  engine::Task<> init;
};

void StepUntil(engine::PlayerLoop& loop, const std::function<bool()>& done) {
  while (!done()) {
    loop.StepFrame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

[[noreturn]] void BuyUntilKilled(const std::string& serverUrl, const fs::path& storeFolder, int report) {
  engine::PlayerLoop loop;
  GameRun run(loop, serverUrl, storeFolder);
  run.BuyForever(report).Forget();
  StepUntil(loop, [] { return false; });
  ::_exit(6);
}

// Without buying: runs until the init answer's unconsumed rewards were
// taken, every paid purchase is confirmed and no consumption waits to be
// reported. Ids left queued by a run whose consumption did reach the server
// stay on disk: start-up sends nothing when the server lists no unconsumed
// reward and nothing is announced, so only then may a queue remain.
[[noreturn]] void Recover(const std::string& serverUrl, const fs::path& storeFolder) {
  engine::PlayerLoop loop;
  GameRun run(loop, serverUrl, storeFolder);
  int announced = 0;
  RewardsManager& rewards = *run.purchasing.composer->RewardsManager();
  const engine::Subscription counting =
      rewards.RewardReceived().Subscribe([&announced](const shop::UserReward&, const std::string&) { ++announced; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  StepUntil(loop, [&] {
    if (std::chrono::steady_clock::now() > deadline) ::_exit(4);
    for (const std::string& transactionId : run.store->Paid())
      if (!run.store->Confirmed(transactionId)) return false;
    return run.init.IsCompleted() &&
           (announced == 0 || (rewards.Data()._pendingRewardIdQueue.empty() && rewards.AwaitingGrantSaves() == 0));
  });
  run.saves.Flush();
  ::_exit(0);
}

// Children buy the starter bundle (500 coins, 3 undo) again and again and
// are killed with SIGKILL at random moments between the intent check and
// the grant; each next child starts where the store, the server and the
// files left off. At the end every paid purchase was granted exactly once,
// and the server has one consumed reward per paid transaction.
TEST(PurchaseKillTest, EveryPaidPurchaseIsGrantedExactlyOnceAcrossKills) {
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerPrefs::DeleteAll();
  glimo::backend::TestBackend backend;
  backend.game_server().SetSignatureKey(kReceiptKey);
  const fs::path storeFolder = folder.path() / "store";
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delayUs(0, 400'000);
  std::int64_t reported = 0;
  // Kills that left a paid purchase unconfirmed, or a reward the server
  // still counts as unconsumed: the windows this test is about.
  int interrupted = 0;
  for (int kill = 0; kill < 12; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      BuyUntilKilled(backend.BaseUrl(), storeFolder, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // However slow the machine, the child has paid once before it dies.
    std::int64_t paid = 0;
    ASSERT_EQ(::read(pipeEnds[0], &paid, sizeof paid), static_cast<ssize_t>(sizeof paid)) << "kill " << kill;
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer stopped by itself: " << WEXITSTATUS(status);
    for (std::int64_t n; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) paid = n;
    ::close(pipeEnds[0]);
    reported += paid;
    const FileStore store(storeFolder);
    bool open = false;
    for (const auto& transactionId : store.Paid()) open = open || !store.Confirmed(transactionId);
    for (const auto& reward : backend.live_ops().payments().Rewards("install-1")) open = open || !reward.consumed;
    interrupted += open ? 1 : 0;
  }
  EXPECT_GT(interrupted, 0) << "no kill landed inside a purchase";

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) Recover(backend.BaseUrl(), storeFolder);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the last run did not recover";

  const std::vector<std::string> paid = FileStore(storeFolder).Paid();
  ASSERT_GE(static_cast<std::int64_t>(paid.size()), reported);
  const auto rewards = backend.live_ops().payments().Rewards("install-1");
  ASSERT_EQ(rewards.size(), paid.size());
  for (std::size_t i = 0; i < paid.size(); ++i) {
    EXPECT_EQ(rewards[i].transactionId, paid[i]);
    EXPECT_TRUE(rewards[i].consumed) << paid[i];
  }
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
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
