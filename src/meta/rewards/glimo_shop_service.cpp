#include "meta/rewards/glimo_shop_service.h"

#include <algorithm>
#include <limits>

#include "analytics/api/analytics_constants.h"
#include "engine/async/awaitables.h"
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
  std::vector<Report> reports;
  // One save: the items and the marker reach the file together.
  inventory_->Batch([&] {
    for (const shop::UserRewardContent& item : userReward.content) {
      // A quantity past the int range is clamped rather than wrapped into a
      // negative grant.
      const int quantity = static_cast<int>(
          std::clamp<std::int64_t>(item.quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
      rewardsService_->GrantReward(item.itemType, quantity);
      reports.push_back({item.itemType, quantity, coins_->CurrentCoins()});
    }
    inventory_->Add(marker, 1);
  });
  ReportOnceSaved(userReward.userRewardId, transactionId, std::move(reports), engine::Saver().Marked()).Forget();
}

engine::Task<> GlimoShopService::ReportOnceSaved(std::int64_t userRewardId, std::string transactionId,
                                                 std::vector<Report> reports, engine::FileSaver::Mark grant) {
  // The reports leave the game at once, the save may lag behind: reported
  // before it is kept, a grant a kill undid would be granted and reported
  // again. After the save, a kill can only lose a report, never double it.
  const engine::CancellationToken disposed = disposed_.Token();
  try {
    co_await engine::WaitUntil([grant] { return engine::Saver().Written(grant); }, disposed);
  } catch (const engine::OperationCanceledException&) {
    co_return;
  }
  for (const Report& report : reports)
    analyticsService_->HandleReward(analytics::ScreenType::Shop, report.itemType, report.quantity, report.balanceAfter,
                                    analytics::AnalyticsConstants::EconomySourceInApp,
                                    analytics::PurchaseData{"", transactionId, ""});
  rewardsManager_->ConsumeReward(userRewardId);
}

}  // namespace meta
