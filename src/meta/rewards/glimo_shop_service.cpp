#include "meta/rewards/glimo_shop_service.h"

#include <algorithm>
#include <limits>

#include "analytics/api/analytics_constants.h"
#include "foundation/logger.h"

namespace meta {

GlimoShopService::GlimoShopService(std::shared_ptr<shop::IRewardsManager> rewardsManager,
                                   std::shared_ptr<IGlimoRewardsService> rewardsService,
                                   std::shared_ptr<IUserCoinsService> coins,
                                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                                   std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                                   Calmorren::Logging::ILoggerFactory& loggerFactory)
    : rewardsManager_(std::move(rewardsManager)),
      rewardsService_(std::move(rewardsService)),
      coins_(std::move(coins)),
      analyticsService_(std::move(analyticsService)),
      inventory_(std::move(inventory)),
      logger_(loggerFactory.GetLogger<GlimoShopService>({})) {}

std::string GlimoShopService::GrantMarker(std::int64_t userRewardId) {
  return "ServerReward_" + std::to_string(userRewardId);
}

void GlimoShopService::Initialize() {
  rewardReceived_ = rewardsManager_->RewardReceived().Subscribe(
      [this](const shop::UserReward& reward, const std::string& transactionId) {
        OnInAppRewardReceived(reward, transactionId);
      });
}

void GlimoShopService::OnInAppRewardReceived(const shop::UserReward& userReward, const std::string& transactionId) {
  const std::string marker = GrantMarker(userReward.userRewardId);
  if (inventory_->GetItemCount(marker) > 0) {
    Write(logger_->Info(), "Reward " + std::to_string(userReward.userRewardId) + " was granted before: consuming it.");
    rewardsManager_->ConsumeReward(userReward.userRewardId);
    return;
  }
  Write(logger_->Info(), "Granting rewards from in app: " + transactionId + ".");
  // One save: the items and the marker reach the file together.
  inventory_->Batch([&] {
    for (const shop::UserRewardContent& item : userReward.content) {
      // A quantity past the int range is clamped rather than wrapped into a
      // negative grant.
      const int quantity = static_cast<int>(
          std::clamp<std::int64_t>(item.quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
      rewardsService_->GrantReward(item.itemType, quantity);
      analyticsService_->HandleReward(analytics::ScreenType::Shop, item.itemType, quantity, coins_->CurrentCoins(),
                                      analytics::AnalyticsConstants::EconomySourceInApp,
                                      analytics::PurchaseData{"", transactionId, ""});
    }
    inventory_->Add(marker, 1);
  });
  rewardsManager_->ConsumeReward(userReward.userRewardId);
}

}  // namespace meta
