/*
 * Turns reward type strings into changes of coins, inventory or lives, and separately into items
 * for display. GrantReward changes the player's state, while GetRewardItemsFrom only describes a
 * configuration and grants nothing.
 */
#include "meta/rewards/glimo_rewards_service.h"

#include <fmt/format.h>

#include "foundation/logger.h"
#include "meta/api/rewards_constants.h"
#include "meta/api/user_constants.h"

namespace meta {

namespace {

// Whatever is neither Undo nor Shuffle becomes ExtraFlasks, so the type must have passed IsPowerUp
// first. A new power-up needs its own line here, or it would be granted as flasks.
PowerUpType PowerUpOf(std::string_view rewardType) {
  if (rewardType == RewardsConstants::Undo) return PowerUpType::Undo;
  if (rewardType == RewardsConstants::Shuffle) return PowerUpType::Shuffle;
  return PowerUpType::ExtraFlasks;
}

}  // namespace

GlimoRewardsService::GlimoRewardsService(std::shared_ptr<IUserCoinsService> coins,
                                         std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                                         std::shared_ptr<IUserLivesService> lives,
                                         std::shared_ptr<GlimoRewardIconProvider> icons,
                                         Calmorren::Logging::ILoggerFactory& loggerFactory)
    : coins_(std::move(coins)),
      inventory_(std::move(inventory)),
      lives_(std::move(lives)),
      icons_(std::move(icons)),
      logger_(loggerFactory.GetLogger<GlimoRewardsService>({})) {}

void GlimoRewardsService::GrantReward(const std::string& itemType, int quantity) {
  if (RewardsConstants::IsCoins(itemType)) {
    coins_->AddCoins(quantity);
  } else if (RewardsConstants::IsPowerUp(itemType)) {
    inventory_->Add(UserConstants::PowerUps::ItemId(PowerUpOf(itemType)), quantity);
  } else if (itemType == RewardsConstants::Lives) {
    lives_->AddLives(quantity);
  } else {
    Write(logger_->Error(), fmt::format("There is no user reward with type: {}. User lost :{}.", itemType, quantity));
    // Leaves before the success line below, which would otherwise report a reward that was not
    // given.
    return;
  }
  Write(logger_->Info(), fmt::format("Received successfully {} x {}.", itemType, quantity));
}

// A chest with two content entries gives two items in the same order, and an empty chest gives
// none. Only one level is opened: a chest inside a chest becomes an item itself. The outer chest's
// own quantity is not used.
std::vector<GlimoRewardItem> GlimoRewardsService::GetRewardItemsFrom(const GlimoRewardConfig& config) {
  if (config.rewardType != RewardsConstants::Chest) return {CreateRewardItem(config)};
  std::vector<GlimoRewardItem> items;
  items.reserve(config.content.size());
  for (const GlimoRewardConfig& entry : config.content) items.push_back(CreateRewardItem(entry));
  return items;
}

GlimoRewardItem GlimoRewardsService::CreateRewardItem(const GlimoRewardConfig& config) const {
  // The icon is looked up once, here, so an item built before the icons are loaded keeps its null
  // icon. Without an icon provider the item is still made.
  return {config.rewardType, config.quantity, icons_ ? icons_->GetIcon(config.rewardType) : nullptr};
}

}  // namespace meta
