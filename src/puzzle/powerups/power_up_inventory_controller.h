#pragma once

#include <memory>
#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "engine/di/entry_points.h"
#include "foundation/inventory/inventory.h"
#include "meta/api/i_user_coins_service.h"
#include "puzzle/powerups/power_up_model_dictionary.h"

namespace puzzle {

// Binds the power-ups to the player's inventory and coins: grants each
// configured start amount once per installation, mirrors the stock into
// the models and pays for their uses, reporting every spend.
class PowerUpInventoryController final : public engine::di::IStartable, public engine::IDisposable {
 public:
  PowerUpInventoryController(std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                             std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                             std::shared_ptr<meta::IUserCoinsService> userCoinsService,
                             std::shared_ptr<analytics::IAnalyticsService> analyticsService);

  void Start() override;
  void Dispose() override;

  [[nodiscard]] int GetCoinsAmount() const;
  bool OnTrySpendCoins(PowerUpModel& model, int costAmount);
  bool OnTrySpendItem(PowerUpModel& model, int itemsAmount);

 private:
  void GrantStartAmount(PowerUpModel& model);

  struct Observed {
    std::shared_ptr<PowerUpModel> model;
    engine::Subscription observer;
  };

  std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary_;
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<meta::IUserCoinsService> userCoinsService_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::vector<Observed> observed_;
};

}  // namespace puzzle
