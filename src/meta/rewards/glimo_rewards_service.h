#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/inventory/inventory.h"
#include "foundation/logger_factory.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/rewards/glimo_reward_icon_provider.h"

namespace meta {

// The one place a reward type and quantity become a change of the player's
// state. Lives are granted too (capped by the lives service), so a bought
// lives bundle is not lost.
class GlimoRewardsService final : public IGlimoRewardsService {
 public:
  GlimoRewardsService(std::shared_ptr<IUserCoinsService> coins,
                      std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                      std::shared_ptr<IUserLivesService> lives, std::shared_ptr<GlimoRewardIconProvider> icons,
                      Calmorren::Logging::ILoggerFactory& loggerFactory = Calmorren::Logging::LoggerFactory::Default());

  void GrantReward(const std::string& itemType, int quantity) override;
  [[nodiscard]] std::vector<GlimoRewardItem> GetRewardItemsFrom(const GlimoRewardConfig& config) override;

 private:
  [[nodiscard]] GlimoRewardItem CreateRewardItem(const GlimoRewardConfig& config) const;

  std::shared_ptr<IUserCoinsService> coins_;
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<IUserLivesService> lives_;
  std::shared_ptr<GlimoRewardIconProvider> icons_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> logger_;
};

}  // namespace meta
