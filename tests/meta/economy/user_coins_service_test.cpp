/*
 * Checks the coin balance and the coins paid for wins, using a real inventory file and
 * configuration sources held in memory. Start() builds the service on whatever the file holds, so
 * calling it twice in a test stands for a restart. The balance cases start from the 100 coins
 * granted on a fresh install. The win cases save a reward schema and a multiplier first, then ask
 * for the win amount and the bonus.
 */
#include "meta/economy/user_coins_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "foundation/inventory/inventory_builder.h"
#include "foundation/memory_data_sources.h"
#include "meta/api/user_constants.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/economy_reports.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"

namespace meta {
namespace {

using Calmorren::Data::InMemoryDataSource;

app::GlimoRewardConfig Reward(const char* type, int quantity) {
  app::GlimoRewardConfig reward;
  reward.rewardType = type;
  reward.quantity = quantity;
  return reward;
}

class UserCoinsServiceTest : public testing::PersistentFolderTest {
 protected:
  // Replaces `inventory` with one read anew from the file, while the configuration sources and the
  // reports stay the same. PostInitialize is part of starting, and the start coins are in the
  // balance once it has run.
  std::shared_ptr<UserCoinsService> Start() {
    inventory = Calmorren::Inventory::Builder::Default()
                    .WithStorage(std::make_shared<PersistentDataSourceInventoryStorage>())
                    .Build();
    auto service = std::make_shared<UserCoinsService>(inventory, analytics, coins, coinsForWins, gameEndFlow);
    service->PostInitialize();
    return service;
  }
  void SetSchema(std::vector<app::CoinsForWinsRange> schema) {
    app::CoinsForWinsConfig config;
    config.schema = std::move(schema);
    (void)coinsForWins->Save(config);
  }
  void SetMultiplier(float value) {
    app::GameEndFlow flow;
    flow.rewardMultiplier.multiplierValue = value;
    (void)gameEndFlow->Save(flow);
  }

  std::shared_ptr<testing::EconomyReports> analytics = std::make_shared<testing::EconomyReports>();
  // These 100 coins are the base for the balances expected in the change cases.
  std::shared_ptr<InMemoryDataSource<app::CoinsConfig>> coins =
      std::make_shared<InMemoryDataSource<app::CoinsConfig>>(app::CoinsConfig{100});
  std::shared_ptr<InMemoryDataSource<app::CoinsForWinsConfig>> coinsForWins =
      std::make_shared<InMemoryDataSource<app::CoinsForWinsConfig>>();
  std::shared_ptr<InMemoryDataSource<app::GameEndFlow>> gameEndFlow =
      std::make_shared<InMemoryDataSource<app::GameEndFlow>>();
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory;
};

TEST_F(UserCoinsServiceTest, FreshInstallGrantsTheStartCoinsOnce) {
  auto service = Start();
  int raised = 0;
  // Subscribed after Start(), so the start grant is not counted and the one event expected at the
  // end comes from RemoveCoins.
  auto subscription = service->CoinAmountChanged.Subscribe([&] { ++raised; });
  EXPECT_EQ(service->CurrentCoins(), 100);
  // The grant is remembered as an item of its own in the same inventory, so it does not depend on
  // how many coins are left.
  EXPECT_EQ(inventory->GetItemCount(UserCoinsService::START_COINS_RECEIVED), 1);
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"coins MenuScreen 100 100 free"});
  std::ifstream file(root_ / "App" / "Inventory_main_inventory.json");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(text.find(R"("PlayerCoins":{"itemId":"PlayerCoins","count":100})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("start_coins_received":{"itemId":"start_coins_received","count":1})"), std::string::npos);

  // 100 - 30 leaves 70. A second grant on restart would show as 170 and add a second report. The
  // removal itself sends no report either, so the count stays at 1.
  service->RemoveCoins(30);
  auto restarted = Start();
  EXPECT_EQ(restarted->CurrentCoins(), 70);
  EXPECT_EQ(analytics->calls.size(), 1u);
  EXPECT_EQ(raised, 1);
}

// `change` points to a member of the interface, which lets add, remove and set share one test
// body; `balance` is the expected result starting from 100.
struct ChangeCase {
  const char* name;
  void (IUserCoinsService::*change)(int);
  int amount;
  int balance;
  bool raised;
};

class CoinChangeTest : public UserCoinsServiceTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CoinChangeTest, RaisesOnlyOnAcceptedChanges) {
  const ChangeCase& c = GetParam();
  auto service = Start();
  bool raised = false;
  auto subscription = service->CoinAmountChanged.Subscribe([&] { raised = true; });
  (service.get()->*c.change)(c.amount);
  EXPECT_EQ(service->CurrentCoins(), c.balance);
  EXPECT_EQ(raised, c.raised);
}

// Removing 101 from 100 is refused as a whole and not cut down to the balance. Setting -4 is
// accepted instead: it ends at 0 and raises the event.
INSTANTIATE_TEST_SUITE_P(Cases, CoinChangeTest,
                         ::testing::Values(ChangeCase{"AddTen", &IUserCoinsService::AddCoins, 10, 110, true},
                                           ChangeCase{"AddZero", &IUserCoinsService::AddCoins, 0, 100, false},
                                           ChangeCase{"AddNegative", &IUserCoinsService::AddCoins, -5, 100, false},
                                           ChangeCase{"RemoveAll", &IUserCoinsService::RemoveCoins, 100, 0, true},
                                           ChangeCase{"RemoveAboveBalance", &IUserCoinsService::RemoveCoins, 101, 100,
                                                      false},
                                           ChangeCase{"RemoveZero", &IUserCoinsService::RemoveCoins, 0, 100, false},
                                           ChangeCase{"SetFortyTwo", &IUserCoinsService::SetCoins, 42, 42, true},
                                           ChangeCase{"SetNegative", &IUserCoinsService::SetCoins, -4, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// `win` is the amount for the level, and `bonus` is what the multiplier adds on top of it, not the
// multiplied total.
struct WinCase {
  const char* name;
  std::vector<app::CoinsForWinsRange> schema;
  int level;
  float multiplier;
  int win;
  int bonus;
};

class WinCoinsTest : public UserCoinsServiceTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinCoinsTest, PicksTheFirstMatchingRange) {
  const WinCase& c = GetParam();
  // The schema and the multiplier are in place before the service starts.
  SetSchema(c.schema);
  SetMultiplier(c.multiplier);
  auto service = Start();
  EXPECT_EQ(service->GetCoinsForLevelWin(c.level), c.win);
  EXPECT_EQ(service->GetCoinsForRewardedAd(c.level), c.bonus);
}

// The first two numbers are the level bounds, both inclusive: level 10 falls in the first range
// and 11 in the second. There the coin entries add up to 2 + 3 = 5 and the undo entry is left out.
// Level 31 is past both and takes the last range.
const std::vector<app::CoinsForWinsRange> kTwoRanges = {
    {1, 10, 0, {Reward("coins", 5)}},
    {11, 30, 0, {Reward("coins", 2), Reward("undo", 9), Reward("coins", 3)}},
};
// Level 7 lies in both ranges; the answer is 7 coins from the first one listed, not 2 from the
// narrower one.
const std::vector<app::CoinsForWinsRange> kOverlapping = {
    {1, 20, 0, {Reward("coins", 7)}},
    {5, 10, 0, {Reward("coins", 2)}},
};
// The range matches but holds no coins, and the win still pays 1.
const std::vector<app::CoinsForWinsRange> kNoCoins = {{1, 10, 0, {Reward("undo", 4)}}};
const std::vector<app::CoinsForWinsRange> kThree = {{1, 10, 0, {Reward("coins", 3)}}};
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The sum does not fit in an int, so it must stop at the largest value instead of overflowing.
const std::vector<app::CoinsForWinsRange> kHuge = {{1, 10, 0, {Reward("coins", kMost), Reward("coins", kMost)}}};
// Adding -5 to the smallest int would wrap round to a huge positive amount. The expected win of 1
// shows that the sum stays negative and is then raised to the minimum payout.
const std::vector<app::CoinsForWinsRange> kHugeDebt = {{1, 10, 0, {Reward("coins", kLeast), Reward("coins", -5)}}};

// The bonus is the rounded product less the win: 3 * 2.5 = 7.5 rounds to 8, which leaves 5. With
// 1e30 the total stops at kMost, so the bonus is kMost - 3 and win plus bonus still fits in an
// int. A negative multiplier gives 0 and takes no coins away. Infinity also gives 0, unlike the
// huge but finite 1e30.
INSTANTIATE_TEST_SUITE_P(Cases, WinCoinsTest,
                         ::testing::Values(WinCase{"FirstRangeTop", kTwoRanges, 10, 1.0f, 5, 0},
                                           WinCase{"SecondRangeSumsCoinsOnly", kTwoRanges, 11, 1.0f, 5, 0},
                                           WinCase{"PastTheEndTakesTheLast", kTwoRanges, 31, 1.0f, 5, 0},
                                           WinCase{"OverlapTakesTheFirstListed", kOverlapping, 7, 1.0f, 7, 0},
                                           WinCase{"NoCoinsEntryGivesOne", kNoCoins, 3, 1.0f, 1, 0},
                                           WinCase{"EmptySchemaGivesOne", {}, 3, 2.0f, 1, 1},
                                           WinCase{"MultiplierRoundsUp", kThree, 3, 2.5f, 3, 5},
                                           WinCase{"CoinSumStopsAtTheMost", kHuge, 3, 1.0f, kMost, 0},
                                           WinCase{"NegativeSumStopsAtTheLeast", kHugeDebt, 3, 1.0f, 1, 0},
                                           WinCase{"HugeBonusStopsAtTheMost", kThree, 3, 1e30f, 3, kMost - 3},
                                           WinCase{"NegativeMultiplierGivesNoBonus", kThree, 3, -2.0f, 3, 0},
                                           WinCase{"NaNMultiplierGivesNoBonus", kThree, 3, kNaN, 3, 0},
                                           WinCase{"InfiniteMultiplierGivesNoBonus", kThree, 3, kInfinity, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace meta
