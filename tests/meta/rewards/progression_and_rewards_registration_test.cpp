/*
 * Builds a container from the real registration function and checks that the services it sets up
 * work together. The test supplies what the registration needs from outside, some of it real, such
 * as the inventory and lives, and some of it doubles. It then raises a purchase event by hand and
 * follows the reward to the coin balance, before and after the scope is disposed.
 */
#include "meta/rewards/progression_and_rewards_registration.h"

#include <gtest/gtest.h>

#include "engine/di/lifetime_scope.h"
#include "foundation/pools/recording_log.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_progression.h"
#include "meta/economy/lives_fixture.h"
#include "meta/rewards/glimo_reward_icon_provider.h"
#include "shop/api/i_rewards_manager.h"
#include "support/quiet_analytics_service.h"

namespace meta {
namespace {

// The event is a public member, so the test can announce a purchase itself. Consumption is
// accepted and forgotten, as nothing here checks it.
class NoRewards final : public shop::IRewardsManager {
 public:
  engine::Event<const shop::UserReward&, const std::string&>& RewardReceived() override { return received; }
  void ConsumeReward(std::int64_t) override {}
  void ConsumeRewards(const std::vector<std::int64_t>&) override {}
  engine::Event<const shop::UserReward&, const std::string&> received;
};

// A bare counter with no storage, limits or events, so the balance shows just what the grants
// added.
class Coins final : public IUserCoinsService {
 public:
  [[nodiscard]] int CurrentCoins() const override { return coins; }
  void SetCoins(int amount) override { coins = amount; }
  void AddCoins(int amount) override { coins += amount; }
  void RemoveCoins(int amount) override { coins -= amount; }
  [[nodiscard]] int GetCoinsForLevelWin(int) const override { return 1; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 0; }
  int coins = 0;
};

using RegistrationTest = testing::LivesTest;

TEST_F(RegistrationTest, TheContainerLoadsProgressionAndGrantsPurchasedRewards) {
  // Comes first because the session's inventory and lives are handed to the builder below.
  Run();
  auto coins = std::make_shared<Coins>();
  auto rewards = std::make_shared<NoRewards>();
  engine::di::ContainerBuilder builder;
  builder.RegisterInstance<Calmorren::Inventory::IInventory>(session->inventory);
  builder.RegisterInstance<foundation::ILog>(std::make_shared<foundation::testing::RecordingLog>());
  builder.RegisterInstance<IUserCoinsService>(coins);
  builder.RegisterInstance<IUserLivesService>(session->lives);
  builder.RegisterInstance<shop::IRewardsManager>(rewards);
  builder.RegisterInstance<analytics::IAnalyticsService>(std::make_shared<test_support::QuietAnalyticsService>());
  RegisterProgressionAndRewards(builder);
  auto scope = builder.Build("project");
  // The icon collection's load ends (this folder has none).
  loop.StepFrames(3, 1.0 / 60);
  EXPECT_FALSE(scope->Resolve<GlimoRewardIconProvider>()->IsReady());

  EXPECT_TRUE(scope->Resolve<IUserProgression>()->IsProgressionLoaded());
  // The test does not call Initialize: building the scope loaded the progression, and a cursor of
  // 9 instead of the unloaded 10 confirms it.
  EXPECT_EQ(scope->Resolve<IUserProgression>()->ReplayLevel(), 9);
  rewards->received.Raise(shop::UserReward{1, {{"coins", 25}}}, "tx");
  EXPECT_EQ(coins->coins, 25);
  // The reward's name and the inventory's item id differ: undo is stored as power_up_undo.
  scope->Resolve<IGlimoRewardsService>()->GrantReward("undo", 1);
  EXPECT_EQ(session->inventory->GetItemCount("power_up_undo"), 1);

  scope->Dispose();
  rewards->received.Raise(shop::UserReward{2, {{"coins", 25}}}, "tx2");
  // Still 25, not 50: disposing the scope ended the shop's subscription. The test holds its own
  // pointers to the coins and the manager, so both outlive the scope.
  EXPECT_EQ(coins->coins, 25);
}

}  // namespace
}  // namespace meta
