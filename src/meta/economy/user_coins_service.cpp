/*
 * Keeps the coin balance as an inventory item and works out win and bonus amounts from
 * configuration. Changes go through the inventory first, and CoinAmountChanged follows for
 * listeners. The amount methods only calculate; paying is up to the caller.
 */
#include "meta/economy/user_coins_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/log.h"
#include "foundation/math_utils.h"
#include "foundation/saturating.h"
#include "meta/api/user_constants.h"
#include "meta/economy/inventory_extensions.h"

namespace meta {

namespace {

// A configuration that cannot be loaded reads as its defaults.
template <class T>
T Read(Calmorren::Data::IDataSource<T>& source) {
  return source.Load().Result.value_or(T{});
}

}  // namespace

UserCoinsService::UserCoinsService(
    std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
    std::shared_ptr<analytics::IAnalyticsService> analyticsService,
    std::shared_ptr<Calmorren::Data::IDataSource<app::CoinsConfig>> coinsConfig,
    std::shared_ptr<Calmorren::Data::IDataSource<app::CoinsForWinsConfig>> coinsForWinsConfig,
    std::shared_ptr<Calmorren::Data::IDataSource<app::GameEndFlow>> gameEndFlow)
    : inventory_(std::move(inventory)),
      analyticsService_(std::move(analyticsService)),
      coinsConfig_(std::move(coinsConfig)),
      coinsForWinsConfig_(std::move(coinsForWinsConfig)),
      gameEndFlow_(std::move(gameEndFlow)) {}

void UserCoinsService::PostInitialize() {
  if (inventory_->GetItemCount(START_COINS_RECEIVED) != 0) return;
  // The marker goes in before the coins, so a run cut short between the two does not grant them
  // twice. It is an inventory item too, and so is kept alongside the balance.
  inventory_->Add(START_COINS_RECEIVED, 1);
  const int startCoins = Read(*coinsConfig_).startCoins;
  InventoryExtensions::Set(*inventory_, UserConstants::PlayerCoins, startCoins);
  analyticsService_->CoinsTransaction(analytics::ScreenType::MenuScreen, startCoins, startCoins, "free", std::nullopt,
                                      std::nullopt);
}

int UserCoinsService::CurrentCoins() const { return inventory_->GetItemCount(UserConstants::PlayerCoins); }

void UserCoinsService::SetCoins(int amount) {
  InventoryExtensions::Set(*inventory_, UserConstants::PlayerCoins, amount);
  // Raised even when the amount is unchanged, unlike AddCoins and RemoveCoins, which raise only if
  // the inventory accepts the change.
  CoinAmountChanged.Raise();
}

void UserCoinsService::AddCoins(int amount) {
  if (inventory_->Add(UserConstants::PlayerCoins, amount)) CoinAmountChanged.Raise();
}

void UserCoinsService::RemoveCoins(int amount) {
  if (inventory_->Remove(UserConstants::PlayerCoins, amount)) CoinAmountChanged.Raise();
}

int UserCoinsService::GetCoinsForLevelWin(int levelNumber) const {
  const app::CoinsForWinsConfig config = Read(*coinsForWinsConfig_);
  if (config.schema.empty()) return 1;
  const auto range = std::ranges::find_if(
      config.schema, [&](const app::CoinsForWinsRange& r) { return r.from <= levelNumber && levelNumber <= r.to; });
  // A level outside every range takes the last one: with ranges 1-10 and 11-20, level 25 pays as
  // 11-20. Where ranges overlap, the first match wins.
  const app::CoinsForWinsRange& chosen = range != config.schema.end() ? *range : config.schema.back();
  int sum = 0;
  for (const app::GlimoRewardConfig& reward : chosen.reward)
    if (reward.rewardType == "coins") sum = foundation::SaturatingAdd(sum, reward.quantity);
  // Other reward types are skipped, so a range without coins sums to 0 and still pays 1.
  return std::max(sum, 1);
}

int UserCoinsService::GetCoinsForRewardedAd(int levelNumber) const {
  const float multiplier = Read(*gameEndFlow_).rewardMultiplier.multiplierValue;
  // NaN is not less than 0, so the finite check is what stops it before the rounding.
  if (!std::isfinite(multiplier) || multiplier < 0) {
    engine::Log::Error(fmt::format("Refused the reward multiplier {}: no bonus", multiplier));
    return 0;
  }
  const int win = GetCoinsForLevelWin(levelNumber);
  // The bonus is only the part above the win already paid: 25 coins at 1.5 make 37.5, rounded up
  // to 38, so 13.
  return foundation::MathUtils::Ceiling(multiplier * static_cast<float>(win)) - win;
}

}  // namespace meta
