#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/prefs/file_saver.h"
#include "engine/runtime/cancellation.h"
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
// consumed when the game stopped) is consumed without a second grant. The
// grant is reported and consumed once that save is on disk.
class GlimoShopService final : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  GlimoShopService(std::shared_ptr<shop::IRewardsManager> rewardsManager,
                   std::shared_ptr<IGlimoRewardsService> rewardsService, std::shared_ptr<IUserCoinsService> coins,
                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                   std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                   Calmorren::Logging::ILoggerFactory& loggerFactory = Calmorren::Logging::LoggerFactory::Default());

  static std::string GrantMarker(std::int64_t userRewardId);

  ~GlimoShopService() override { disposed_.Cancel(); }
  GlimoShopService(const GlimoShopService&) = delete;
  GlimoShopService& operator=(const GlimoShopService&) = delete;

  void Initialize() override;
  void Dispose() override { rewardReceived_.Reset(); }

 private:
  // One granted item as analytics hears it.
  struct Report {
    std::string itemType;
    int quantity = 0;
    int balanceAfter = 0;
  };
  void OnInAppRewardReceived(const shop::UserReward& userReward, const std::string& transactionId);
  engine::Task<> ReportOnceSaved(std::int64_t userRewardId, std::string transactionId, std::vector<Report> reports,
                                 engine::FileSaver::Mark grant);

  std::shared_ptr<shop::IRewardsManager> rewardsManager_;
  std::shared_ptr<IGlimoRewardsService> rewardsService_;
  std::shared_ptr<IUserCoinsService> coins_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> logger_;
  engine::Subscription rewardReceived_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace meta
