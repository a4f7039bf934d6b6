/*
 * Drives the chest service from an in-memory configuration and checks which span of levels a chest
 * covers, how far a level is into it and what it pays. Milestones come first; past the last one,
 * ranges of a fixed length repeat. Ranges are kept until Dispose, so a configuration saved after
 * the first query has no effect before that call.
 */
#include "meta/services/level_chest_service.h"

#include <gtest/gtest.h>

#include "foundation/memory_data_sources.h"

namespace meta::services {
namespace {

app::GlimoRewardConfig Coins(int quantity) {
  app::GlimoRewardConfig reward;
  reward.rewardType = "coins";
  reward.quantity = quantity;
  return reward;
}

app::LevelChestsConfig Config(std::vector<std::vector<int>> milestones, int every) {
  app::LevelChestsConfig config;
  config.enable = true;
  int quantity = 10;
  // Rewards grow by ten per chest, so a test can tell which one was paid: the first gives 20, the
  // second 30, the recurring one 99.
  for (auto& list : milestones) config.chests.push_back({std::move(list), Coins(quantity += 10)});
  config.chestForAllNextLevels = {every, Coins(99)};
  return config;
}

class LevelChestServiceTest : public ::testing::Test {
 protected:
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>> source_ =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>>(Config({{5, 10}, {20}}, 15));
  // The second argument is the built-in fallback, with the ranges 0-3, 3-7, 7-11 and so on.
  LevelChestService service_{source_, Config({{3}}, 4)};
};

TEST_F(LevelChestServiceTest, RangesAndProgressOfLevels) {
  struct Case {
    int level;
    ChestRange range;
    int within;
  };
  // A range leaves out its start and includes its end, and progress is level - start - 1: level 20
  // in {10, 20} gives 9, level 21 opens {20, 35} with 0.
  for (const Case c : {Case{1, {0, 5}, 0}, Case{3, {0, 5}, 2}, Case{5, {0, 5}, 4}, Case{6, {5, 10}, 0},
                       Case{20, {10, 20}, 9}, Case{21, {20, 35}, 0}, Case{35, {20, 35}, 14}, Case{36, {35, 50}, 0}}) {
    EXPECT_EQ(service_.GetChestRangeFor(c.level), c.range) << "level " << c.level;
    EXPECT_EQ(service_.GetLevelNumberWithinChestRange(c.level), c.within) << "level " << c.level;
  }
}

TEST_F(LevelChestServiceTest, RewardOfTheChestNamingTheRangeEndElseTheRecurringOne) {
  EXPECT_EQ(service_.GetRewardFor({0, 5}).quantity, 20);
  EXPECT_EQ(service_.GetRewardFor({10, 20}).quantity, 30);
  EXPECT_EQ(service_.GetRewardFor({20, 35}).quantity, 99);
}

TEST_F(LevelChestServiceTest, RangesStayCachedUntilDisposed) {
  EXPECT_EQ(service_.GetChestRangeFor(6), (ChestRange{5, 10}));
  (void)source_->Save(Config({{8}}, 15));
  EXPECT_EQ(service_.GetChestRangeFor(6), (ChestRange{5, 10}));
  service_.Dispose();
  EXPECT_EQ(service_.GetChestRangeFor(6), (ChestRange{0, 8}));
}

TEST_F(LevelChestServiceTest, ConfigurationWithoutMilestonesFallsBackToTheBuiltInOne) {
  (void)source_->Save(Config({}, 15));
  EXPECT_TRUE(service_.IsEnabled());
  EXPECT_EQ(service_.GetChestRangeFor(2), (ChestRange{0, 3}));
  EXPECT_EQ(service_.GetChestRangeFor(9), (ChestRange{7, 11}));
}

TEST_F(LevelChestServiceTest, ZeroIterationsStillMakeRangesOfOneLevel) {
  (void)source_->Save(Config({{5}}, 0));
  // A length of 0 counts as 1: after milestone 5 come 5-6, 6-7 and 7-8.
  EXPECT_EQ(service_.GetChestRangeFor(8), (ChestRange{7, 8}));
  EXPECT_EQ(service_.GetLevelNumberWithinChestRange(8), 0);
}

TEST(MilestoneLookup, PreviousAndNext) {
  // The list is out of order, so the lookup cannot stop at the first match. Previous is strictly
  // below the level, next is at or above it; 0 and the largest int stand for none.
  const std::vector<int> milestones{10, 5, 20};
  EXPECT_EQ(LevelChestService::GetPreviousMilestoneLevel(5, milestones), 0);
  EXPECT_EQ(LevelChestService::GetPreviousMilestoneLevel(11, milestones), 10);
  EXPECT_EQ(LevelChestService::GetNextMilestoneLevel(5, milestones), 5);
  EXPECT_EQ(LevelChestService::GetNextMilestoneLevel(21, milestones), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace meta::services
