#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_analytics_service.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "foundation/inventory/inventory.h"
#include "foundation/logger_factory.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_user_coins_service.h"
#include "shop/api/i_rewards_manager.h"

namespace meta {

// Grants the items of each purchased reward, reports them and consumes the
// reward. The grant is marked in the player's inventory with its reward id
// ("ServerReward_<id>"), in the same frame and so the same save as the
// items: a reward announced again (the server had not yet heard it was
// consumed when the game stopped) is consumed without a second grant.
class GlimoShopService final : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  GlimoShopService(std::shared_ptr<shop::IRewardsManager> rewardsManager,
                   std::shared_ptr<IGlimoRewardsService> rewardsService, std::shared_ptr<IUserCoinsService> coins,
                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                   std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                   Calmorren::Logging::ILoggerFactory& loggerFactory = Calmorren::Logging::LoggerFactory::Default());

  static std::string GrantMarker(std::int64_t userRewardId);

  void Initialize() override;
  void Dispose() override { rewardReceived_.Reset(); }

 private:
  void OnInAppRewardReceived(const shop::UserReward& userReward, const std::string& transactionId);

  std::shared_ptr<shop::IRewardsManager> rewardsManager_;
  std::shared_ptr<IGlimoRewardsService> rewardsService_;
  std::shared_ptr<IUserCoinsService> coins_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> logger_;
  engine::Subscription rewardReceived_;
};

}  // namespace meta
