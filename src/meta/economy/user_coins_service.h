/*
 * Declares the coin service, which holds no balance of its own: each read and change goes to the
 * shared inventory. The container calls PostInitialize for the start grant, and other code works
 * through IUserCoinsService.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/coins_config.h"
#include "app/api/coins_for_wins_config.h"
#include "app/api/game_end_flow.h"
#include "engine/di/entry_points.h"
#include "foundation/data_source.h"
#include "foundation/inventory/inventory.h"
#include "meta/api/i_user_coins_service.h"

namespace meta {

// The coin balance, item "PlayerCoins"; the configurations are read anew on
// each use.
class UserCoinsService final : public IUserCoinsService, public engine::di::IPostInitializable {
 public:
  // Inventory item used as a flag: any count other than 0 means the start coins were given.
  static constexpr const char* START_COINS_RECEIVED = "start_coins_received";

  UserCoinsService(std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                   std::shared_ptr<Calmorren::Data::IDataSource<app::CoinsConfig>> coinsConfig,
                   std::shared_ptr<Calmorren::Data::IDataSource<app::CoinsForWinsConfig>> coinsForWinsConfig,
                   std::shared_ptr<Calmorren::Data::IDataSource<app::GameEndFlow>> gameEndFlow);

  // The start coins, once per install; raises nothing.
  void PostInitialize() override;

  [[nodiscard]] int CurrentCoins() const override;
  // Replaces the balance through a remove and an add, so inventory observers may briefly see 0.
  void SetCoins(int amount) override;
  void AddCoins(int amount) override;
  void RemoveCoins(int amount) override;
  // At least 1, whatever the configuration holds.
  [[nodiscard]] int GetCoinsForLevelWin(int levelNumber) const override;
  // The extra coins on top of GetCoinsForLevelWin, not the total; 0 when the multiplier is
  // refused.
  [[nodiscard]] int GetCoinsForRewardedAd(int levelNumber) const override;

 private:
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::shared_ptr<Calmorren::Data::IDataSource<app::CoinsConfig>> coinsConfig_;
  std::shared_ptr<Calmorren::Data::IDataSource<app::CoinsForWinsConfig>> coinsForWinsConfig_;
  std::shared_ptr<Calmorren::Data::IDataSource<app::GameEndFlow>> gameEndFlow_;
};

}  // namespace meta
