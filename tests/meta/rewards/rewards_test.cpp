/*
 * Follows rewards from a purchase announcement to the player's coins, power-ups and lives, and on
 * to the analytics report and the consumption sent back. GlimoRewardsService changes the state and
 * pairs rewards with icons, while GlimoShopService listens to the manager and puts grant, save,
 * report and consumption in order. The inventory saves to a real file, which lets tests hold a
 * save back or reopen the file as a new run. The fixture starts from 100 coins and 2 lives, and
 * the expected numbers build on these.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/addressables.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/render/texture_2d.h"
#include "foundation/memory_data_sources.h"
#include "meta/api/rewards_constants.h"
#include "meta/economy/lives_fixture.h"
#include "meta/economy/user_coins_service.h"
#include "meta/rewards/glimo_rewards_service.h"
#include "meta/rewards/glimo_shop_service.h"
#include "support/quiet_analytics_service.h"
#include "support/recording_rewards_manager.h"

namespace meta {
namespace {

// Reward and power-up reports as "type count balance source transaction".
class RewardReports final : public test_support::QuietAnalyticsService {
 public:
  void HandleReward(analytics::ScreenType screen, const std::string& type, int count, int balance,
                    const std::string& source, const std::optional<analytics::PurchaseData>& purchase) override {
    // A dash stands for a reward reported without a purchase, so the text has the same number of
    // parts in both cases.
    calls.push_back(analytics::ToString(screen) + " " + type + " " + std::to_string(count) + " " +
                    std::to_string(balance) + " " + source + " " + (purchase ? purchase->TransactionId : "-"));
  }
  std::vector<std::string> calls;
};

// Rewards over the real inventory file, coins and lives, with the icon
// collection in an assets folder of the test's own.
class RewardsTest : public testing::LivesTest {
 protected:
  // The order matters: Run comes before the use of the session, the coins are ready before the
  // rewards service that takes them, and the icon catalogue is loaded before the provider is made.
  // The provider is not initialized here, so a test can see it both before and after its load.
  RewardsTest() {
    loggers.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
    Run();
    // Two lives of five leave room to see a grant both added in full and cut off at the cap.
    SetAvailable(2);
    coins = std::make_shared<UserCoinsService>(
        session->inventory, analytics,
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::CoinsConfig>>(app::CoinsConfig{100}),
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::CoinsForWinsConfig>>(),
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::GameEndFlow>>());
    coins->PostInitialize();
    WriteIcons();
    icons = std::make_shared<GlimoRewardIconProvider>(loop.Service<engine::Addressables>(), loggers);
    rewards = std::make_shared<GlimoRewardsService>(coins, session->inventory, session->lives, icons, loggers);
  }

  // Fills a folder with two images, the collection that maps reward names to icon keys, and the
  // catalogue that maps keys to files. The collection names icons by key, not by path, so each
  // icon needs its line in both files.
  void WriteIcons() {
    const auto folder = root_ / "assets";
    std::filesystem::create_directories(folder / "Icons");
    // Encoding a small texture gives valid PNG data without a binary file among the test's
    // sources.
    const auto texture = engine::Texture2D::Create(2, 2);
    const auto png = texture->EncodeToPNG();
    // There is deliberately no shuffle icon: the chest test needs a reward whose icon is missing.
    // Each stream is a temporary, so its file is closed and complete before the catalogue is
    // loaded.
    for (const char* name : {"coins", "undo"})
      std::ofstream(folder / "Icons" / (std::string(name) + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(folder / "icons.json") << R"({"glimoRewardIcons": {"coins": "Icons/coins", "undo": "Icons/undo"}})";
    std::ofstream(folder / "catalog.json") << R"({"locations": [
      {"key": "GlimoRewardIconCollectionScriptableObject", "path": "icons.json", "type": "JsonAsset"},
      {"key": "Icons/coins", "path": "Icons/coins.png", "type": "Texture2D"},
      {"key": "Icons/undo", "path": "Icons/undo.png", "type": "Texture2D"}]})";
    auto& addressables = loop.Service<engine::Addressables>();
    // The catalogue's paths are relative to this folder.
    addressables.set_root(folder);
    // A fatal assertion needs a function that returns void, so it could not stand in the
    // constructor. On failure it leaves this helper only, and the constructor goes on.
    ASSERT_TRUE(addressables.LoadCatalog(folder / "catalog.json"));
  }

  // Goes through the item id mapping and reads the inventory itself, so it does not rely on what
  // the rewards service says it did.
  [[nodiscard]] int Stock(PowerUpType type) const {
    return session->inventory->GetItemCount(UserConstants::PowerUps::ItemId(type));
  }

  Calmorren::Logging::LoggerFactory loggers;
  std::shared_ptr<UserCoinsService> coins;
  std::shared_ptr<GlimoRewardIconProvider> icons;
  std::shared_ptr<GlimoRewardsService> rewards;
};

// A config without content, which is how a single reward differs from a filled chest.
GlimoRewardConfig Entry(std::string type, int quantity) {
  GlimoRewardConfig entry;
  entry.rewardType = std::move(type);
  entry.quantity = quantity;
  return entry;
}

// A grant, followed by the player's whole state after it and a piece of the log it must leave.
// Listing the untouched values too catches a grant that lands in the wrong counter.
struct GrantCase {
  const char* type;
  int quantity;
  int coins;
  int undo;
  int shuffle;
  int extraFlasks;
  int lives;
  const char* logged;
};

class GrantRewardTest : public RewardsTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantRewardTest, ChangesThePlayersStateByType) {
  const GrantCase& c = GetParam();
  int coinEvents = 0;
  auto counting = coins->CoinAmountChanged.Subscribe([&] { ++coinEvents; });
  // Drops the lines written while the fixture was set up, so the match comes from this grant.
  log_.Clear();
  rewards->GrantReward(c.type, c.quantity);
  EXPECT_EQ(coins->CurrentCoins(), c.coins);
  // The balance starts at 100, so a case that still expects 100 must raise no coin event, and the
  // coin case exactly one.
  EXPECT_EQ(coinEvents, c.coins == 100 ? 0 : 1);
  EXPECT_EQ(Stock(PowerUpType::Undo), c.undo);
  EXPECT_EQ(Stock(PowerUpType::Shuffle), c.shuffle);
  EXPECT_EQ(Stock(PowerUpType::ExtraFlasks), c.extraFlasks);
  EXPECT_EQ(session->lives->CurrentLives(), c.lives);
  EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
}

// The lives rows show the cap: 2 and 1 make 3, but 2 and 9 stop at 5, while the log still gives
// the 9 asked for. Types without a grant change nothing and are logged as lost. The quantity is
// part of the test name, which keeps the two lives rows apart.
INSTANTIATE_TEST_SUITE_P(
    Types, GrantRewardTest,
    ::testing::Values(GrantCase{"coins", 50, 150, 0, 0, 0, 2, "Received successfully coins x 50."},
                      GrantCase{"undo", 2, 100, 2, 0, 0, 2, "Received successfully undo x 2."},
                      GrantCase{"shuffle", 1, 100, 0, 1, 0, 2, "Received successfully shuffle x 1."},
                      GrantCase{"extra_flask", 3, 100, 0, 0, 3, 2, "Received successfully extra_flask x 3."},
                      // A bought lives bundle is granted, up to the cap.
                      GrantCase{"lives", 1, 100, 0, 0, 0, 3, "Received successfully lives x 1."},
                      GrantCase{"lives", 9, 100, 0, 0, 0, 5, "Received successfully lives x 9."},
                      GrantCase{"remove_ads", 1, 100, 0, 0, 0, 2,
                                "There is no user reward with type: remove_ads. User lost :1."},
                      GrantCase{"chest", 1, 100, 0, 0, 0, 2, "There is no user reward with type: chest. User lost :1."},
                      // Ids are case-sensitive.
                      GrantCase{"Undo", 1, 100, 0, 0, 0, 2, "There is no user reward with type: Undo. User lost :1."}),
    [](const auto& info) { return std::string(info.param.type) + std::to_string(info.param.quantity); });

TEST_F(RewardsTest, APowerUpGrantOfNothingIsRefusedByTheInventory) {
  rewards->GrantReward("undo", 0);
  EXPECT_EQ(Stock(PowerUpType::Undo), 0);
  // The line gives the quantity asked for, so the stock is what shows that nothing was added.
  EXPECT_TRUE(log_.Contains("Received successfully undo x 0."));
}

TEST_F(RewardsTest, AChestExpandsIntoItsContentInOrderWithIconsOnceLoaded) {
  GlimoRewardConfig chest;
  chest.rewardType = RewardsConstants::Chest;
  chest.content = {Entry("coins", 100), Entry("shuffle", 1), Entry("chest", 1)};

  log_.Clear();
  // Asked before the icons are loaded, the chest still gives its three items, just without
  // pictures. A caller that wants icons has to ask again later.
  const auto early = rewards->GetRewardItemsFrom(chest);
  ASSERT_EQ(early.size(), 3U);
  EXPECT_EQ(early[0].Icon, nullptr);
  EXPECT_TRUE(log_.Contains("glimoRewardIconCollection is not loaded"));

  icons->Initialize();
  // The load takes some frames, so the test steps up to ten until the provider says it is ready.
  ASSERT_TRUE(loop.StepUntil([&] { return icons->IsReady(); }, 10));
  log_.Clear();
  const auto items = rewards->GetRewardItemsFrom(chest);
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(items[0].RewardType, "coins");
  EXPECT_EQ(items[0].Amount, 100);
  EXPECT_NE(items[0].Icon, nullptr);
  EXPECT_EQ(items[1].RewardType, "shuffle");
  EXPECT_EQ(items[1].Amount, 1);
  // A missing icon does not drop the item: the reward and its amount remain, with a null icon for
  // the caller to handle.
  EXPECT_EQ(items[1].Icon, nullptr);
  EXPECT_TRUE(log_.Contains("Could not find an icon for reward shuffle. Returning null"));
  // A nested chest stays one item.
  EXPECT_EQ(items[2].RewardType, "chest");

  // A reward that is not a chest comes back as a list of one, so callers can treat both alike.
  const auto single = rewards->GetRewardItemsFrom(Entry("undo", 2));
  ASSERT_EQ(single.size(), 1U);
  EXPECT_EQ(single[0].Amount, 2);
  EXPECT_NE(single[0].Icon, nullptr);

  icons->Dispose();
  EXPECT_FALSE(icons->IsReady());
}

TEST_F(RewardsTest, AMissingIconCollectionLeavesTheProviderNotReady) {
  // Takes away the catalogue loaded by the fixture, so the collection's key leads nowhere when the
  // provider asks for it.
  loop.Service<engine::Addressables>().RemoveResourceLocator(
      loop.Service<engine::Addressables>().ResourceLocators().front()->id());
  icons->Initialize();
  loop.StepFrames(3, 1.0 / 60);
  EXPECT_FALSE(icons->IsReady());
  // A provider that is not ready answers with null.
  EXPECT_EQ(icons->GetIcon("coins"), nullptr);
}

TEST_F(RewardsTest, APurchasedRewardIsGrantedItemByItemReportedWithTheBalanceAfterEachAndConsumed) {
  auto manager = std::make_shared<test_support::RecordingRewardsManager>();
  auto reports = std::make_shared<RewardReports>();
  GlimoShopService shopService(manager, rewards, coins, reports, session->inventory, loggers);
  // Starts the listening: a reward raised before this call would not reach the service.
  shopService.Initialize();
  log_.Clear();
  manager->received.Raise(shop::UserReward{7, {{"coins", 500}, {"undo", 3}}}, "tx-9");
  EXPECT_EQ(coins->CurrentCoins(), 600);
  EXPECT_EQ(Stock(PowerUpType::Undo), 3);
  // The fourth part is the coin balance for both items, so undo is reported with 600 and not with
  // its stock of 3. Coins come first, and their line already has the 500 added.
  EXPECT_EQ(reports->calls,
            (std::vector<std::string>{"Shop coins 500 600 in_app tx-9", "Shop undo 3 600 in_app tx-9"}));
  EXPECT_TRUE(log_.Contains("Granting rewards from in app: tx-9."));
  // The reward is consumed once by its id, not once for each of its items.
  EXPECT_EQ(manager->consumed, std::vector<std::int64_t>{7});

  shopService.Dispose();
  // A different reward id, so the unchanged balance comes from the ended subscription and not from
  // a reward known already.
  manager->received.Raise(shop::UserReward{8, {{"coins", 1}}}, "tx-10");
  EXPECT_EQ(coins->CurrentCoins(), 600);
}

// Analytics sends a report at once, the grant's save may lag behind: the
// report and the consumption wait for the save, so a kill before it leaves
// a grant to make again, never one reported already.
TEST_F(RewardsTest, AGrantIsReportedAndConsumedOnlyOnceItsSaveIsOnDisk) {
  // Takes over the file saves for this test, so the test decides when they are surely on disk. It
  // is declared before the scope object that puts it in use, and so outlives it.
  engine::BackgroundFileWriter saves;
  const engine::ScopedFileSaver inUse(saves);
  auto manager = std::make_shared<test_support::RecordingRewardsManager>();
  auto reports = std::make_shared<RewardReports>();
  GlimoShopService shopService(manager, rewards, coins, reports, session->inventory, loggers);
  shopService.Initialize();
  manager->received.Raise(shop::UserReward{7, {{"coins", 500}}}, "tx-9");
  loop.StepFrames(3, 1.0 / 60.0);
  // The balance in memory is already up: the player does not wait for the disk, only the report
  // and the consumption do.
  EXPECT_EQ(coins->CurrentCoins(), 600);
  EXPECT_TRUE(reports->calls.empty());
  EXPECT_TRUE(manager->consumed.empty());

  // Flush waits for the writing to end. The frame after it lets the service notice and go on to
  // report and consume.
  saves.Flush();
  loop.StepFrame(1.0 / 60.0);
  EXPECT_EQ(reports->calls, std::vector<std::string>{"Shop coins 500 600 in_app tx-9"});
  EXPECT_EQ(manager->consumed, std::vector<std::int64_t>{7});
}

// The server reports a reward until it hears it was consumed: a game that
// stopped between the grant and that report is told of the reward again.
TEST_F(RewardsTest, ARewardAnnouncedAgainAfterARestartIsConsumedWithoutASecondGrant) {
  auto manager = std::make_shared<test_support::RecordingRewardsManager>();
  auto reports = std::make_shared<RewardReports>();
  {
    // The block ends the first service, as a stopped game would, after its reward was granted and
    // saved.
    GlimoShopService shopService(manager, rewards, coins, reports, session->inventory, loggers);
    shopService.Initialize();
    manager->received.Raise(shop::UserReward{7, {{"coins", 500}}}, "tx-9");
  }
  // The next run reads the inventory the first one saved.
  const auto reloaded = Calmorren::Inventory::Builder::Default()
                            .WithStorage(std::make_shared<PersistentDataSourceInventoryStorage>())
                            .Build();
  // A new service over the reloaded inventory: that reward 7 was granted already has to come from
  // the file, as the first service's memory is gone. The coins service still works on the first
  // inventory, so a second grant would show there as 1100.
  GlimoShopService shopService(manager, rewards, coins, reports, reloaded, loggers);
  shopService.Initialize();
  manager->received.Raise(shop::UserReward{7, {{"coins", 500}}}, "tx-9");
  EXPECT_EQ(coins->CurrentCoins(), 600);
  // The repeat is not reported again either, so analytics counts the purchase once.
  EXPECT_EQ(reports->calls.size(), 1u);
  // The id is consumed both times: the second call answers the repeated announcement.
  EXPECT_EQ(manager->consumed, (std::vector<std::int64_t>{7, 7}));
}

TEST_F(RewardsTest, AQuantityPastTheIntRangeIsNotWrappedIntoASmallGrant) {
  auto manager = std::make_shared<test_support::RecordingRewardsManager>();
  auto reports = std::make_shared<RewardReports>();
  GlimoShopService shopService(manager, rewards, coins, reports, session->inventory, loggers);
  shopService.Initialize();
  // 2^32 + 5 would wrap to 5; clamped, the add passes the counter's range and is refused.
  manager->received.Raise(shop::UserReward{9, {{"coins", (std::int64_t{1} << 32) + 5}}}, "tx-11");
  // 100 plus the clamped 2147483647 is past the largest int, so the add is refused as a whole and
  // the balance is not filled up to the limit.
  EXPECT_EQ(coins->CurrentCoins(), 100);
  // The report carries the clamped quantity beside the unchanged balance of 100.
  EXPECT_EQ(reports->calls, std::vector<std::string>{"Shop coins 2147483647 100 in_app tx-11"});
}

}  // namespace
}  // namespace meta
